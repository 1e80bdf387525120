/*
 * Plays presses, swipes and waiting time into the interface widgets and checks the positions,
 * colours, scales and click sounds that result. Time moves only when a test turns a frame: the
 * loop advances first, then the scene's calls run with the loop's new time. The fixtures add what
 * each widget needs, a stored preference for the toggle and a seeded random source for the golden
 * button. Most checks wait a little longer than an animation lasts, so that they compare end
 * values.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "foundation/Fakes.h"
#include "foundation/ui/ButtonClickAnimation.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/RectAxisTweens.h"
#include "foundation/ui/SimpleClickButton.h"
#include "foundation/ui/SpinnerIosAnimator.h"
#include "foundation/ui/SpinnerView.h"
#include "foundation/ui/ToggleLikeIos.h"
#include "support/CountingPreferences.h"
#include "support/FakeTextRasterizer.h"
#include "support/FrameLoop.h"
#include "support/RecordingVoices.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace foundation
{
namespace
{

/// Scenes, tasks and tweens on frames turned by hand, and the sound of clicks.
class Widgets : public support::SceneFixture
{
protected:
    Widgets() { provider.Initialize(manager); }

    // The loop goes first so that the scene calls get the time of this frame. First-frame calls
    // run before the ordinary ones, so a new component is started before its first update.
    void Frame(double seconds = support::FrameLoop::Step)
    {
        loop.Frame(seconds);
        scenes.RunFirstFrameCalls();
        scenes.RunFrameCalls(loop.now);
    }
    void Run(double seconds)
    {
        // Turns whole frames, rounded up. The small slack keeps the rounding error of the summed
        // steps from adding one frame too many.
        for (double passed = 0; passed + 1e-9 < seconds; passed += support::FrameLoop::Step)
            Frame();
    }

    /// Clicks heard on the common voice.
    [[nodiscard]] std::size_t Clicks() const { return audio.sources[1]->heard.size(); }

    // The order of these members matters, as each is built from earlier ones: `settings` from the
    // store, `config` from the audio, `manager` from audio, tweens and config, `provider` from
    // settings and ads.
    Theme theme;
    support::FrameLoop loop;
    support::FakeTextRasterizer rasterizer;
    engine::Fonts fonts{rasterizer, "."};
    support::CountingPreferences store;
    fakes::Switches settings{store};
    fakes::Ads ads;
    support::RecordingVoices audio;
    AudioConfig config = AudioConfig::FromJson(
        nlohmann::json::parse(R"({"UI": {"interfaceClickClip": "Sounds/InterfaceClick.wav"}})"), audio);
    AudioManager manager{audio, loop.tweens, config};
    AudioProvider provider{settings, ads};
};

class Toggle : public Widgets
{
protected:
    Toggle()
    {
        auto& canvas = AddCanvas("settings");
        auto& node = canvas.AddChild("musicToggle");
        auto& knob = node.AddChild("knob");
        knob.Rect().SetSizeDelta({100, 100});
        auto& on = node.AddChild("on").AddComponent<engine::Image>();
        auto& off = node.AddChild("off").AddComponent<engine::Image>();
        toggle = &node.AddComponent<ToggleLikeIos>(knob.Rect(), on, off, loop.tweens, provider, theme.toggle);
        onTrack = &on;
        offTrack = &off;
        // The local node named `knob` hides the member, hence `this->`.
        this->knob = &knob.Rect();
        // `pref` and `threshold` are members with initializers, so they exist before this
        // constructor body runs. The toggle gets them before its first frame.
        toggle->Initialize(pref, threshold);
        Frame();
    }

    /// A press at `from` and a release at `to`, `held` seconds later, then the frame that judges it.
    void Gesture(glm::vec2 from, glm::vec2 to, double held)
    {
        engine::PointerEventData data;
        data.pressPosition = from;
        data.position = from;
        // Taken from the unscaled clock. Run(held) then moves that clock on, which makes the press
        // `held` seconds old at the release.
        data.pressTime = static_cast<float>(loop.now.unscaledTime);
        toggle->OnPointerDown(data);
        Run(held);
        data.position = to;
        toggle->OnPointerUp(data);
        Frame();
        Frame();
        // Lets the knob and track animations finish, so the tests can compare exact end values.
        Run(0.3);
    }

    PrefsBool pref{store, "music_settings", true};
    fakes::Threshold threshold;
    ToggleLikeIos* toggle = nullptr;
    engine::Graphic* onTrack = nullptr;
    engine::Graphic* offTrack = nullptr;
    engine::RectTransform* knob = nullptr;
};

TEST_F(Toggle, ShowsThePreferencesStateAtOnce)
{
    EXPECT_TRUE(toggle->Active());
    // One frame after the start the knob is already at the right end, so the first state is set
    // directly and not animated.
    EXPECT_EQ(knob->AnchorMin().x, 1);
    EXPECT_EQ(knob->Pivot().x, 1);
    EXPECT_EQ(onTrack->Alpha(), 1);
    EXPECT_EQ(offTrack->Alpha(), 0);
}

TEST_F(Toggle, AQuickTapTurnsItOffWithOneClickAndStoresIt)
{
    // A move of 2 by 1 within 0.1 s still counts as a tap.
    Gesture({100, 100}, {102, 101}, 0.1);
    EXPECT_FALSE(toggle->Active());
    EXPECT_FALSE(pref.Value());
    EXPECT_EQ(Clicks(), 1U);
    EXPECT_EQ(knob->AnchorMax().x, 0);
    EXPECT_EQ(offTrack->Alpha(), 1);
    // Back to the resting width; while pressed the knob is 110 wide.
    EXPECT_EQ(knob->SizeDelta().x, 100);
}

TEST_F(Toggle, ASlowPressChangesNothingAndSwipesFollowTheirDirection)
{
    // Too long for a tap and without movement for a swipe.
    Gesture({100, 100}, {100, 100}, 0.5);
    EXPECT_TRUE(toggle->Active());
    // A swipe asks for a state and does not flip it: right means on, so here nothing changes and
    // no click is heard.
    Gesture({100, 100}, {160, 100}, 0.1); // right on an on switch
    EXPECT_TRUE(toggle->Active());
    EXPECT_EQ(Clicks(), 0U);
    // 60 down against 10 across is no sideways swipe, and it has moved too far for a tap.
    Gesture({100, 100}, {110, 160}, 0.1); // mostly downwards
    EXPECT_TRUE(toggle->Active());
    // Held longer than the 0.5 s that spoiled the tap above, yet it works, because the time limit
    // does not apply to swipes.
    Gesture({160, 100}, {100, 90}, 0.6); // left, however slow
    EXPECT_FALSE(toggle->Active());
    Gesture({100, 100}, {160, 110}, 0.1);
    EXPECT_TRUE(toggle->Active());
    // One click for each real change, the swipe to off and the swipe back to on; the three
    // gestures without effect stay silent.
    EXPECT_EQ(Clicks(), 2U);
}

TEST_F(Toggle, TheKnobWidensWhilePressed)
{
    engine::PointerEventData data;
    // No release follows, so the knob keeps its pressed width of 110 once the animation is over.
    toggle->OnPointerDown(data);
    Run(0.3);
    EXPECT_EQ(knob->SizeDelta().x, 110);
}

TEST_F(Widgets, RectAxisTweensMoveOneAxisAndKeepTheOther)
{
    auto& node = AddCanvas("c").AddChild("panel");
    node.Rect().SetAnchors({0.2F, 0.3F}, {0.6F, 0.7F}).SetSizeDelta({10, 20});
    DOAnchorMinY(loop.tweens, node.Rect(), 0.5F, 0.2);
    // The last argument rounds to whole units, so 13.6 ends at 14. The height of 20 is left as it
    // was.
    DOSizeDeltaX(loop.tweens, node.Rect(), 13.6F, 0.2, true);
    Run(0.3);
    EXPECT_EQ(node.Rect().AnchorMin(), glm::vec2(0.2F, 0.5F));
    EXPECT_EQ(node.Rect().SizeDelta(), glm::vec2(14, 20));
    DOAnchorMaxX(loop.tweens, node.Rect(), 1, 1);
    // The tween is found through the node it moves. It is killed before any frame has run, so the
    // anchor keeps its starting 0.6.
    loop.tweens.Kill(node.Watch());
    Run(0.3);
    EXPECT_EQ(node.Rect().AnchorMax().x, 0.6F);
}

class Golden : public Widgets
{
protected:
    Golden()
    {
        auto& node = AddCanvas("rate").AddChild("rateButton");
        auto& image = node.AddComponent<engine::Image>();
        auto& button = node.AddComponent<engine::Button>(&image);
        auto& group = node.AddComponent<engine::CanvasGroup>();
        auto& shine = node.AddChild("blick").AddComponent<engine::Image>();
        // The shine starts inactive; the tests read its active flag to tell whether a sweep is
        // running.
        shine.GetNode().SetActive(false);
        auto& text = node.AddChild("label").AddComponent<engine::Text>(fonts);
        golden = &node.AddComponent<GoldenButton>(
            GoldenButtonParts{button, shine, group, text, nullptr, nullptr, theme.goldenSweepSeconds}, loop.tweens,
            random);
        blick = &shine;
        Frame();
    }
    // The fixed seed repeats the same waiting times on each run, though the tests only rely on
    // their range.
    SharedRandom random{7};
    GoldenButton* golden = nullptr;
    engine::Graphic* blick = nullptr;
};

TEST_F(Golden, TheShineSweepsAfterTwoToFourSecondsAndThenEveryFewSeconds)
{
    bool seen = false;
    double firstAt = 0;
    // Stops at the first frame that shows the shine. `t` is the time before that frame's step, so
    // `firstAt` reads a little low, which the bound of 1.95 allows for; 4.2 leaves similar room
    // above four seconds.
    for (double t = 0; t < 4.2 && !seen; t += support::FrameLoop::Step)
    {
        Frame();
        seen = blick->GetNode().ActiveSelf();
        firstAt = t;
    }
    ASSERT_TRUE(seen);
    EXPECT_GE(firstAt, 1.95);
    Run(0.2);
    // 0.2 s into the sweep the shine must be strictly between the ends, so it is moving and not
    // parked at either side.
    const float x = blick->GetNode().Rect().AnchoredPosition().x;
    EXPECT_GT(x, -145);
    EXPECT_LT(x, 145);
    Run(0.4);
    EXPECT_FALSE(blick->GetNode().ActiveSelf());
    int sweeps = 0;
    bool was = false;
    for (int frame = 0; frame < 60 * 8; ++frame)
    {
        Frame();
        const bool now = blick->GetNode().ActiveSelf();
        // Counts only the frames where the shine goes from off to on, so a sweep that lasts many
        // frames counts once.
        sweeps += now && !was ? 1 : 0;
        was = now;
    }
    EXPECT_EQ(sweeps, 2); // a pass every 3.5 s
}

TEST_F(Golden, NotInteractableItFadesToHalfStopsPressingAndHidesTheShine)
{
    golden->interactable(false);
    // Read without a frame in between: the fade to half is set at once, not animated.
    EXPECT_EQ(golden->GetNode().GetComponent<engine::CanvasGroup>()->Alpha(), 0.5F);
    golden->OnPointerEnter({});
    Run(0.2);
    EXPECT_EQ(golden->GetNode().Rect().LocalScale().x, 1);
    Run(8); // the pass already under way may still shine
    bool shone = false;
    // A second stretch of frames, after the wait has let any running pass end; from here the shine
    // must not appear at all.
    for (int frame = 0; frame < 60 * 8; ++frame)
    {
        Frame();
        shone = shone || blick->GetNode().ActiveSelf();
    }
    EXPECT_FALSE(shone);

    golden->interactable(true);
    golden->OnPointerEnter({});
    Run(0.2);
    EXPECT_FLOAT_EQ(golden->GetNode().Rect().LocalScale().x, 0.95F);
    golden->OnPointerExit({});
    Run(0.2);
    EXPECT_FLOAT_EQ(golden->GetNode().Rect().LocalScale().x, 1);
}

// A button that its own click closes grows back all the same when the finger leaves it.
TEST_F(Widgets, AnOrdinaryButtonShrinksWhilePressedOnlyWhenInteractable)
{
    auto& node = AddCanvas("menu").AddChild("playButton");
    auto& button = node.AddComponent<engine::Button>();
    auto& press = node.AddComponent<ButtonClickAnimation>(loop.tweens);
    Frame();
    press.OnPointerEnter({});
    Run(0.2);
    EXPECT_FLOAT_EQ(node.Rect().LocalScale().x, 0.95F);
    press.OnPointerExit({});
    // Shorter than the animation back to full size, so the button is still part-way when it is
    // disabled. Without completing the tween it would keep that in-between scale.
    Run(0.05);
    node.SetActive(false); // disabling completes the running tween
    EXPECT_FLOAT_EQ(node.Rect().LocalScale().x, 1);
    node.SetActive(true);
    press.OnPointerEnter({});
    Run(0.2);
    // Switched off while shrunk. Leaving must still bring the scale back to 1, so interactability
    // is a condition for entering only.
    button.SetInteractable(false);
    press.OnPointerExit({});
    Run(0.2);
    EXPECT_FLOAT_EQ(node.Rect().LocalScale().x, 1) << "closed while pressed";
    press.OnPointerEnter({});
    Run(0.2);
    EXPECT_FLOAT_EQ(node.Rect().LocalScale().x, 1);
}

TEST_F(Widgets, ASimpleClickButtonRaisesOnClick)
{
    auto& click = AddCanvas("c").AddChild("tab0").AddComponent<SimpleClickButton>();
    int clicks = 0;
    auto counting = click.OnClick.Subscribe([&] { ++clicks; });
    // The handler is called directly, with no pointer position or hit test involved.
    click.OnPointerClick({});
    EXPECT_EQ(clicks, 1);
}

TEST(SpinnerIosAnimator, LightsAGradientBehindTheTurnPosition)
{
    // The light falls evenly over the leaves behind the turn: at 100 per cent it spans all twelve,
    // so leaf 6 gets 1 - 6/12 = 0.5 and leaf 11 gets 1/12.
    EXPECT_FLOAT_EQ(SpinnerIosAnimator::Lit(0, 0, 100), 1);
    EXPECT_NEAR(SpinnerIosAnimator::Lit(6, 0, 100), 0.5F, 1e-6);
    EXPECT_NEAR(SpinnerIosAnimator::Lit(11, 0, 100), 1.0F / 12, 1e-6);
    for (int leaf = 6; leaf < 12; ++leaf)
        EXPECT_EQ(SpinnerIosAnimator::Lit(leaf, 0, 50), 0) << leaf; // the dimmer half stays dim
    // At 50 per cent the same fall is squeezed into six leaves: 1 - 3/6 = 0.5.
    EXPECT_NEAR(SpinnerIosAnimator::Lit(3, 0, 50), 0.5F, 1e-6);
}

TEST_F(Widgets, TheSpinnerTurnsUntilStoppedAndItsViewFades)
{
    auto& node = AddCanvas("c").AddChild("spinner");
    SpinnerLook look{{}, theme.spinner};
    std::array<engine::Image*, 12> leaves{};
    // The same pointers go into the look for the spinner and into `leaves` for the checks below.
    for (std::size_t i = 0; i < leaves.size(); ++i)
        look.leafs[i] = leaves[i] = &node.AddChild("leaf").AddComponent<engine::Image>();
    look.colours.speed = 0.5F;
    auto& spinner = node.AddComponent<SpinnerIosAnimator>(look);
    auto& view = node.AddComponent<SpinnerView>(node.AddComponent<engine::CanvasGroup>(), loop.tweens);
    Frame();
    EXPECT_GT(leaves[0]->Color().a, 0.99F); // the leaf at the turn's position is lit
    EXPECT_LT(leaves[1]->Color().a, leaves[0]->Color().a);
    Run(1);
    // Speed 0.5 for one second gives 0.5; the tolerance covers the extra frame turned before Run.
    EXPECT_NEAR(spinner.Timer(), 0.5F, 0.02F);
    EXPECT_NE(leaves[0]->Color(), look.colours.colorA);
    spinner.StopAnimation();
    Frame();
    EXPECT_FALSE(spinner.Turning());
    const float stopped = spinner.Timer();
    Run(0.5);
    EXPECT_EQ(spinner.Timer(), stopped);

    auto hiding = view.Hide();
    // Long enough for the fade. The node is switched off as part of hiding, so the task is done
    // and the node inactive.
    Run(0.3);
    ASSERT_TRUE(hiding.IsDone());
    EXPECT_FALSE(node.ActiveSelf());
    auto showing = view.Show();
    // Checked before any frame: the node must be active first for the fade-in to be seen.
    EXPECT_TRUE(node.ActiveSelf());
    Run(0.3);
    EXPECT_TRUE(showing.IsDone());
    EXPECT_EQ(node.GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    // StopAnimation lasts only until the node is activated again, which restarts the turn and
    // moves the timer on from its stopped value.
    EXPECT_TRUE(spinner.Turning()) << "shown again, it turns again";
    EXPECT_NE(spinner.Timer(), stopped);
}

} // namespace
} // namespace foundation
