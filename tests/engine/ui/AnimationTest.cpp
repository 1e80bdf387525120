/*
 * Plays tweens and animator clips on a real node, with the tween clock and the scene advanced
 * together. Run steps both frame by frame and then removes destroyed nodes, so a test can destroy
 * a node in mid-tween and see its tween end. The fixture owns the frame loop, while the scenes
 * belong to its base class.
 */
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "support/FrameLoop.h"
#include "support/SceneFixture.h"

namespace
{

using engine::Node;

class AnimationTest : public support::SceneFixture
{
protected:
    AnimationTest() : card(&AddCanvas("canvas").AddChild("card")) {}
    // The scenes live in the base class and would outlive the loop declared here. Clearing them
    // first means that no animator is left holding the loop's tweens after they are gone.
    ~AnimationTest() override { scenes.Clear(); }

    void Run(double seconds)
    {
        // The small margin absorbs rounding in the summed steps, which could otherwise add a frame
        // at the end.
        for (double passed = 0; passed + 1e-9 < seconds; passed += support::FrameLoop::Step)
        {
            loop.Frame();
            scenes.RunFrameCalls(loop.now);
            scenes.FlushDestroyed();
        }
    }

    support::FrameLoop loop;
    Node* card;
};

TEST_F(AnimationTest, NodeTweensReachTheirEndsAndReadAsOneSentence)
{
    auto& image = card->AddComponent<engine::Image>();
    auto& group = card->AddComponent<engine::CanvasGroup>();
    engine::MoveAnchored(loop.tweens, card->Rect(), {300, -40}, 0.5).SetEase(engine::Ease::Linear);
    engine::Rotate(loop.tweens, card->Rect(), {0, 90, 0}, 0.25);
    engine::Fade(loop.tweens, group, 0, 0.5).SetDelay(0.25);
    engine::Colour(loop.tweens, image, {1, 0.5f, 0, 1}, 0.5);
    Run(0.2);
    // Linear, 0.2 of 0.5 s: 300 * 0.4 = 120. The tolerance of 12 is 0.02 s of movement, since
    // whole frames may overshoot the time asked for.
    EXPECT_NEAR(card->Rect().AnchoredPosition().x, 120, 12);
    EXPECT_FLOAT_EQ(group.Alpha(), 1); // still waiting for its delay
    Run(0.1);
    EXPECT_FLOAT_EQ(card->Rect().LocalEulerAngles().y, 90);
    // The fade is the last to finish, at 0.25 + 0.5 = 0.75 s; by now 0.9 s have passed.
    Run(0.6);
    EXPECT_EQ(card->Rect().AnchoredPosition(), glm::vec2(300, -40));
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_EQ(image.Color(), glm::vec4(1, 0.5f, 0, 1));
}

TEST_F(AnimationTest, ATweenDiesWithItsNodeAndKillingTheTargetStopsIt)
{
    auto scale = engine::Scale(loop.tweens, card->Rect(), 2, 1);
    auto& other = card->Parent()->AddChild("other");
    auto move = engine::MoveAnchoredX(loop.tweens, other.Rect(), 100, 1);
    Run(0.1);
    card->Destroy(); // in the middle of its tween
    Run(0.1);
    EXPECT_FALSE(scale.IsActive());
    // The destroyed card's tween has left the count, and the other node's move plays on.
    EXPECT_EQ(loop.tweens.Count(), 1u);
    EXPECT_EQ(loop.tweens.Kill(other.Watch(), true), 1u);
    EXPECT_FLOAT_EQ(other.Rect().AnchoredPosition().x, 100);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(loop.sink.Count(engine::LogLevel::Error), 0);
}

TEST_F(AnimationTest, ATriggerPlaysItsClipAndANewClipStopsTheOldOne)
{
    auto& animator = card->AddComponent<engine::Animator>(loop.tweens);
    animator.AddClip("Open", [](engine::Tweens& tweens, Node& node) {
        return tweens.NewSequence()
            .Append(engine::Scale(tweens, node.Rect(), 1.5f, 0.2))
            .Append(engine::Scale(tweens, node.Rect(), 1, 0.2));
    });
    animator.AddClip("Spin", [](engine::Tweens& tweens, Node& node) {
        // Endless, so it can stop only when something else ends it, here the next clip.
        return tweens.NewSequence().Append(engine::Rotate(tweens, node.Rect(), {0, 0, 180}, 1)).SetLoops(-1);
    });
    animator.AddTrigger("Open", "Open");
    animator.SetEntry("Spin");
    card->SetActive(false);
    card->SetActive(true); // enabling plays the entry clip
    EXPECT_EQ(animator.CurrentClip(), "Spin");
    Run(0.5);
    EXPECT_GT(card->Rect().LocalEulerAngles().z, 0);

    // An unknown trigger is refused with false.
    EXPECT_FALSE(animator.SetTrigger("Close"));
    EXPECT_TRUE(animator.SetTrigger("Open"));
    const float angle = card->Rect().LocalEulerAngles().z;
    Run(0.2);
    EXPECT_FLOAT_EQ(card->Rect().LocalEulerAngles().z, angle); // the spin stopped
    EXPECT_GT(card->Rect().LocalScale().x, 1.4f);
    Run(0.3);
    // Open lasts 0.4 s and 0.5 s have passed. The entry clip does not start again by itself.
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(card->Rect().LocalScale().x, 1);
}

} // namespace
