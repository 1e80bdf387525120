/*
 * Drives the tween engine through a simulated frame loop and checks values, callback order and the
 * number of living tweens. Move builds the usual tween: it reads and writes a Target's value and
 * watches the Target's lifetime, so the tween ends when the Target dies. Tests shape that tween or
 * put it in a sequence, step time with Run or single frames, and compare the result with values
 * worked out by hand. Callbacks mostly append to the shared calls list, which makes their order
 * visible.
 */
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using engine::Ease;
using engine::LoopType;
using engine::Task;
using engine::Tween;

/// Something a tween moves, whose death its tweens notice.
struct Target
{
    float value = 0;
    int writes = 0;
    // Handed out through Watch, which serves both to end tweens when this object dies and as the
    // key for Kill and IsTweening.
    engine::Lifetime lifetime;
};

class TweensTest : public ::testing::Test
{
protected:
    Tween Move(Target& target, float end, double duration)
    {
        // Both lambdas hold a plain reference to the target. Watching its lifetime is what keeps
        // them from being called once it is gone. The setter also counts its calls, so a test can
        // tell an untouched value from one rewritten with the same number.
        return loop.tweens
            .To<float>([&target] { return target.value; }, [&target](float v) { target.value = v, ++target.writes; },
                       end, duration)
            .SetTarget(target.lifetime.Watch());
    }
    /// Frames of 0.1 s, so that times read easily.
    void Run(double seconds) { loop.Run(seconds, 0.1); }

    support::FrameLoop loop;
    engine::Tweens& tweens = loop.tweens;
    std::vector<std::string> calls;
};

TEST_F(TweensTest, EasesOutQuadFromTheValueFoundAtTheStart)
{
    Target target{.value = 2};
    auto tween = Move(target, 6, 1).SetDelay(0.2).OnComplete([&] { calls.push_back("complete"); });
    target.value = 10; // read when the tween starts, after its delay, not when it is made
    Run(0.1);
    EXPECT_EQ(target.writes, 0) << "it waits out its delay";
    Run(0.1);
    EXPECT_FLOAT_EQ(target.value, 10);
    Run(0.5);
    // Move sets no ease, so this is the default curve: 1 - (1 - 0.5)^2 = 0.75 of the way from 10
    // to 6, which is 7.
    EXPECT_NEAR(target.value, 10 + (6 - 10) * (1 - 0.25F), 1e-4); // out-quad at half time
    Run(0.5);
    EXPECT_FLOAT_EQ(target.value, 6);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.Count(), 0U);
}

TEST_F(TweensTest, StartsFromAGivenValueAndFollowsItsEaseAndClock)
{
    loop.SetTimeScale(0.5F);
    // Moves the clock without updating the tweens, so that the Update below belongs to the same
    // frame in which they are made.
    loop.now = loop.now.Next(0.1); // a frame begins, and its per-frame calls make the tweens
    Target target;
    Move(target, 1, 1).From(0.5F).SetEase(Ease::Linear);
    Target slow;
    Move(slow, 1, 1).SetEase([](float t) { return t * t * t; }).SetUnscaled();
    tweens.Update(loop.now);
    EXPECT_FLOAT_EQ(target.value, 0.5F) << "the given start is drawn in the frame the tween is made in";
    Run(0.4);
    // From 0.5 to 1, a fifth of the way: 0.5 + 0.5 * 0.2 = 0.6. The unscaled tween counts the full
    // 0.4 s, and 0.4 cubed is 0.064.
    EXPECT_NEAR(target.value, 0.6F, 1e-4) << "scaled time: 0.4 s count 0.2";
    EXPECT_NEAR(slow.value, 0.064F, 1e-4) << "unscaled time, own curve";
}

TEST_F(TweensTest, LoopsRestartTurnOrAddUp)
{
    struct Case
    {
        LoopType type;
        float at15; // after 1.5 loops
        float atEnd;
    };
    // After 1.5 loops, Restart is halfway up again, Yoyo halfway back down, and Incremental has
    // added half a loop to the 1 it had reached. After two loops they rest at 1, 0 and 1 + 1 = 2.
    const Case cases[] = {{LoopType::Restart, 0.5F, 1}, {LoopType::Yoyo, 0.5F, 0}, {LoopType::Incremental, 1.5F, 2}};
    for (const auto& c : cases)
    {
        Target target;
        Move(target, 1, 1).SetEase(Ease::Linear).SetLoops(2, c.type);
        Run(1.5);
        EXPECT_NEAR(target.value, c.at15, 1e-4) << static_cast<int>(c.type);
        // Passes the end at 2 s by half a second, so a tween that ran on too long would be
        // noticed.
        Run(1);
        EXPECT_NEAR(target.value, c.atEnd, 1e-4) << static_cast<int>(c.type);
    }
    Target endless;
    auto forever = Move(endless, 1, 0.5).SetLoops(-1, LoopType::Yoyo);
    Run(100);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(tweens.Count(), 0U) << "endless tweens are not counted as moving";
    EXPECT_EQ(tweens.Count(true), 1U);
    // An ornament that an endless decoration starts now and then is counted with it, and still ends.
    Target ornament;
    auto sweep = Move(ornament, 1, 0.5).SetDecoration();
    EXPECT_EQ(tweens.Count(), 0U);
    EXPECT_EQ(tweens.Count(true), 2U);
    Run(0.6);
    EXPECT_FALSE(sweep.IsActive());
    EXPECT_FLOAT_EQ(ornament.value, 1);
}

TEST_F(TweensTest, KillCompleteAndPause)
{
    Target a;
    Target b;
    Target c;
    auto killed =
        Move(a, 1, 1).OnComplete([&] { calls.push_back("a complete"); }).OnKill([&] { calls.push_back("a kill"); });
    auto completed = Move(b, 1, 1).OnComplete([&] { calls.push_back("b complete"); });
    auto paused = Move(c, 1, 1).SetEase(Ease::Linear);
    Run(0.3);
    paused.Pause();
    killed.Kill();
    // Kill(true) first brings the tween to its end value and runs its completion callback; a plain
    // Kill leaves the value where it is and runs only the kill callback.
    completed.Kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b complete"}));
    EXPECT_LT(a.value, 1);
    EXPECT_FLOAT_EQ(b.value, 1);
    const float held = c.value;
    Run(0.5);
    EXPECT_FLOAT_EQ(c.value, held);
    paused.Play();
    Run(0.2);
    // The pause does not count: 0.2 s of play adds 0.2, though 0.7 s have gone by since the value
    // was held.
    EXPECT_NEAR(c.value, held + 0.2F, 1e-4);
    killed.Kill(); // a dead handle does nothing
    EXPECT_EQ(calls.size(), 2U);
}

TEST_F(TweensTest, ATweenDiesWithItsTargetAndStillSaysSo)
{
    auto target = std::make_unique<Target>();
    int writes = 0;
    Move(*target, 1, 1).OnKill([&] { calls.push_back("kill"); }).OnComplete([&] { calls.push_back("complete"); });
    auto& dead = *target;
    Run(0.2);
    // Copied while the target lives, because the reference must not be used after the reset below.
    writes = dead.writes;
    target.reset();
    Run(0.1);
    // The death counts as a kill, not a completion, and is noticed in the next update.
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_EQ(tweens.Count(), 0U);
    EXPECT_GT(writes, 0);
}

TEST_F(TweensTest, KillByTargetReachesIntoSequencesAndLeavesTheRestPlaying)
{
    Target card;
    Target shadow;
    Move(card, 5, 1);
    auto sequence = tweens.NewSequence().Append(Move(card, 1, 1)).Join(Move(shadow, 1, 1));
    Run(0.3);
    // The two are the single tween and the one inside the sequence. Completing them in the order
    // they were made writes 5 first and then 1, so 1 remains. The sequence itself has no target
    // and goes on with the shadow.
    EXPECT_EQ(tweens.Kill(card.lifetime.Watch(), true), 2U);
    EXPECT_FLOAT_EQ(card.value, 1) << "both completed, in the order they were made";
    EXPECT_FALSE(tweens.IsTweening(card.lifetime.Watch()));
    const float before = shadow.value;
    Run(0.3);
    EXPECT_GT(shadow.value, before);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TweensTest, KillByTargetFindsTheLivingTweensOfThatTargetAsItIsNow)
{
    Target card;
    Target face;
    auto moved = Move(face, 1, 1).SetTarget(card.lifetime.Watch()); // given another target after it was made
    Move(card, 1, 0.1);
    auto flip = tweens.NewSequence().Append(Move(card, 3, 1)).SetTarget(card.lifetime.Watch());
    auto held = tweens.NewSequence().Append(Move(card, 4, 1).OnKill([&] { calls.push_back("held"); }));
    held.SetTarget(card.lifetime.Watch());
    Run(0.3); // the short move has ended and left the index
    Tween startedByKill;
    // Assigned through a reference while Kill is still working through its matches, which must not
    // pick up the newcomer.
    flip.OnKill([&] { startedByKill = Move(card, 9, 1); });
    EXPECT_EQ(tweens.Kill(face.lifetime.Watch()), 0U) << "the moved tween now goes with the card";
    // The three are the moved tween and the two sequences. The tweens inside the sequences also
    // belong to the card but are not counted again, though the kill callback of the held one still
    // runs.
    EXPECT_EQ(tweens.Kill(card.lifetime.Watch()), 3U) << "a sequence counts once with what it holds";
    EXPECT_EQ(calls, std::vector<std::string>{"held"});
    EXPECT_FALSE(moved.IsActive());
    EXPECT_TRUE(startedByKill.IsActive()) << "a tween started by a kill's callback lives on";
    EXPECT_TRUE(tweens.IsTweening(card.lifetime.Watch()));
}

TEST_F(TweensTest, SequencePlacesTweensAndCallbacksOnOneTimeline)
{
    Target a;
    Target b;
    Target c;
    auto note = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
    // The timeline: a runs from 0 to 1 s, b joins it from 0 to 0.5, the interval lasts until 1.5,
    // where the callback sits, and b moves again from 1.5 to 2.5. Insert places c from 0.5 to 1
    // without moving the point where the next Append goes.
    tweens.NewSequence()
        .AppendCallback(note("start"))
        .Append(Move(a, 1, 1).SetEase(Ease::Linear).OnStart(note("a starts")))
        .Join(Move(b, 1, 0.5).SetEase(Ease::Linear))
        .AppendInterval(0.5)
        .AppendCallback(note("after the interval"))
        .Insert(0.5, Move(c, 1, 0.5).SetEase(Ease::Linear).OnStart(note("c starts")))
        .Append(Move(b, 3, 1).SetEase(Ease::Linear))
        .OnComplete(note("complete"));
    Run(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "a starts"}));
    Run(0.6);
    EXPECT_NEAR(a.value, 0.7F, 1e-4);
    EXPECT_FLOAT_EQ(b.value, 1);
    // At 0.7 s, c is 0.2 s into its 0.5 s, so it stands at 0.4.
    EXPECT_NEAR(c.value, 0.4F, 1e-4);
    Run(1.0);
    // At 1.7 s, b is a fifth of the way from 1 to 3: 1 + 2 * 0.2 = 1.4.
    EXPECT_NEAR(b.value, 1.4F, 1e-4) << "the second tween of b starts from where the first left it";
    Run(1.0);
    EXPECT_FLOAT_EQ(b.value, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "a starts", "c starts", "after the interval", "complete"}));
}

TEST_F(TweensTest, ASequenceEasesAsAWholeAndReplaysItsLoops)
{
    Target a;
    int callbacks = 0;
    tweens.NewSequence()
        .Append(Move(a, 1, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .SetEase(Ease::InQuad)
        .SetLoops(3);
    Run(0.5);
    // The sequence's ease bends the time its contents see: half time squared is 0.25, and the
    // linear tween inside shows just that.
    EXPECT_NEAR(a.value, 0.25F, 1e-4);
    Run(1.0);
    EXPECT_NEAR(a.value, 0.25F, 1e-4) << "the second loop starts again from the start";
    Run(1.5);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(TweensTest, CompletingNestedSequencesAtOnceRunsWhatIsLeftOfThem)
{
    Target cards[3];
    int landed = 0;
    auto all = tweens.NewSequence();
    for (int i = 0; i < 3; ++i)
    {
        // A lap lasts 2 s and is played three times, so the first card lands no earlier than 6.1
        // s, long after the 2.5 s run below.
        auto lap = tweens.NewSequence().Append(Move(cards[i], 10, 1)).Append(Move(cards[i], 0, 1)).SetLoops(3);
        auto one = tweens.NewSequence().Append(lap).AppendCallback([&] { ++landed; }).Append(Move(cards[i], -5, 1));
        all.Insert(0.5 * i, one.SetDelay(0.1));
    }
    bool completed = false;
    all.OnComplete([&] { completed = true; });
    Run(2.5);
    EXPECT_EQ(landed, 0);
    // From the middle of the first laps, completion has to go through the remaining loops and
    // callbacks: each card lands exactly once and ends at its last value, -5.
    all.Complete();
    EXPECT_TRUE(completed);
    EXPECT_EQ(landed, 3);
    for (const auto& card : cards)
        EXPECT_FLOAT_EQ(card.value, -5);
    EXPECT_EQ(tweens.Count(), 0U);
}

TEST_F(TweensTest, AnEndlessSequenceGoesBackAndForthThroughItsPause)
{
    Target glow{.value = 0};
    int pauses = 0;
    auto pulse = tweens.NewSequence()
                     .Append(Move(glow, 1, 0.4).From(0.5F).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++pauses; })
                     .AppendInterval(0.5)
                     .SetLoops(-1, LoopType::Yoyo);
    struct Sample
    {
        double after;
        float alpha;
    };
    // out in 0.4 s, held 0.5 s; back: held 0.5 s, in in 0.4 s; then out again
    const Sample samples[] = {{0.2, 0.75F}, {0.2, 1}, {0.9, 1}, {0.3, 0.75F}, {0.2, 0.5F}, {0.3, 0.875F}};
    for (const auto& sample : samples)
    {
        Run(sample.after);
        EXPECT_NEAR(glow.value, sample.alpha, 1e-4) << "at " << loop.now.time;
    }
    // The callback at 0.4 s of the timeline is crossed at 0.4 s and again at 1.4 s; the third
    // crossing comes at 2.2 s.
    EXPECT_EQ(pauses, 2) << "on the way out and on the way back";
    Run(0.2);
    EXPECT_EQ(pauses, 3);
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweensTest, CallbacksMayKillStartAndDestroyInMidUpdate)
{
    Target first;
    Target second;
    auto third = std::make_unique<Target>();
    Tween secondTween;
    Tween started;
    // The handles are captured by reference because secondTween gets its tween only after this
    // callback is set.
    Move(first, 1, 0.1).OnComplete([&] {
        secondTween.Kill();
        third.reset();
        started = Move(first, 2, 0.1);
        started.Kill(true); // a tween completed from inside another's callback
        calls.push_back("first");
    });
    secondTween = Move(second, 1, 1).OnKill([&] { calls.push_back("second killed"); });
    Move(*third, 1, 1).OnKill([&] { calls.push_back("third died"); });
    Run(0.1);
    // A kill by handle reports at once, inside the callback, whereas the third tween's death is
    // noticed only when the update reaches it, after the callback has returned.
    EXPECT_EQ(calls, (std::vector<std::string>{"second killed", "first", "third died"}));
    EXPECT_EQ(second.writes, 0) << "a tween killed earlier in the update is not applied";
    Run(0.2);
    EXPECT_FLOAT_EQ(first.value, 2);
    EXPECT_EQ(tweens.Count(), 0U);
}

// The tween is taken by value, so the coroutine keeps its own handle while it waits. The list is a
// reference and has to outlive the task.
Task<> AwaitTween(Tween tween, std::vector<std::string>& calls)
{
    calls.push_back(co_await tween ? "completed" : "killed");
}

TEST_F(TweensTest, AnAwaiterResumesWhenTheTweenCompletesOrIsKilled)
{
    Target a;
    Target b;
    auto done = AwaitTween(Move(a, 1, 0.5), calls);
    auto stopped = AwaitTween(Move(b, 1, 0.5), calls);
    Tween lost = Move(b, 2, 0.5);
    {
        // Leaving the scope destroys the waiting coroutine. The kill below ends its tween too, and
        // must not resume it.
        auto gone = AwaitTween(lost, calls); // its awaiter goes away before the tween ends
    }
    loop.Frame(0.1);
    tweens.Kill(b.lifetime.Watch());
    // Two tweens of b were killed, but one awaiter was left, so the word appears once.
    EXPECT_EQ(calls, std::vector<std::string>{"killed"});
    Run(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"killed", "completed"}));
    EXPECT_TRUE(done.IsDone() && stopped.IsDone());
    auto ended = AwaitTween(Tween(), calls);
    EXPECT_TRUE(ended.IsDone()) << "awaiting an ended tween does not wait";
}

TEST_F(TweensTest, PunchSwingsOutAndComesBackToRest)
{
    Target scale{.value = 1};
    tweens.Punch<float>([&] { return scale.value; }, [&](float v) { scale.value = v; }, 0.04F, 0.4, 2, 1)
        .SetEase(Ease::Linear);
    float highest = 1;
    float lowest = 1;
    loop.Frame(0.01);
    // With the frame before the loop this makes 41 frames of 0.01 s, just past the 0.4 s the punch
    // lasts.
    for (int i = 0; i < 40; ++i)
    {
        loop.Frame(0.01);
        highest = std::max(highest, scale.value);
        lowest = std::min(lowest, scale.value);
    }
    EXPECT_FLOAT_EQ(scale.value, 1);
    EXPECT_GT(highest, 1.02F);
    EXPECT_LT(lowest, 0.99F);
    // The swing never goes beyond the given strength of 0.04 around the resting value of 1.
    EXPECT_LE(highest, 1.04F);
}

TEST_F(TweensTest, AFailingCallbackIsLoggedAndTheOthersRunOn)
{
    Target a;
    Target b;
    Move(a, 1, 0.1).OnComplete([] { throw std::runtime_error("broken"); });
    Move(b, 1, 0.1);
    loop.Frame(0.1);
    Run(0.2);
    EXPECT_FLOAT_EQ(b.value, 1);
    // The exception is caught by the engine and logged once; b, updated in the same frames, still
    // gets to its end.
    ASSERT_EQ(loop.sink.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(loop.sink.lines[0].text.find("broken"), std::string::npos);
}

TEST(Ease, EveryCurveRunsFromZeroToOne)
{
    // Casts every number up to InOutBounce, so the enum must stay without gaps, and a curve added
    // after that one would not be checked.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
    {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5) << i;
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5) << i;
    }
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    // The first half of an in-out cubic is 4t^3, and 4 * 0.25^3 = 0.0625.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutCubic, 0.25F), 0.0625F);
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2F), 0) << "back goes the other way first";
    EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.1F), 1) << "elastic overshoots";
}

} // namespace
