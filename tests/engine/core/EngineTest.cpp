/*
 * Drives a whole Engine, one frame at a time, on fake platform services and a fake clock. The
 * fakes' hooks, a recording component, a tween and a task write into one list of steps, which
 * shows the order of the work inside a frame. Platform events are queued on the fake before a
 * frame and take effect when it polls them. Further tests cover drawing on change, quitting,
 * saving on pause, the cap on a frame's time, reminders and a second engine in the same process.
 */
#include "engine/core/Engine.h"

#include "engine/scene/Canvas.h"
#include "engine/ui/Image.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

using Steps = std::vector<std::string>;

/// Writes down the life-cycle calls it gets.
class Recorder final : public Component
{
public:
    Recorder(Node& node, Steps& steps) : Component(node), _steps(steps) {}

protected:
    void Start() override { _steps.push_back("start"); }
    void Update(const FrameTime&) override { _steps.push_back("update"); }
    void OnFocus(bool focused) override { _steps.push_back(focused ? "focus" : "focus lost"); }
    void OnPause(bool paused) override { _steps.push_back(paused ? "pause" : "resume"); }
    void OnDestroy() override { _steps.push_back("destroy"); }

private:
    // Must outlive the component, which still writes its destroy step while the engine quits.
    Steps& _steps;
};

/// Keeps a preference when the game goes to the background, as the game's saving components do.
class SavesOnPause final : public Component
{
public:
    SavesOnPause(Node& node, IPreferences& preferences) : Component(node), _preferences(preferences) {}

protected:
    void OnPause(bool paused) override
    {
        if (paused)
            _preferences.SetInt("paused", 1);
    }

private:
    IPreferences& _preferences;
};

// Takes pointers, which are copied into the coroutine's frame and stay good after the call
// returns; what they point at must live until the next frame.
Task<> NoteAfterNextFrame(Tasks* tasks, Steps* steps)
{
    co_await tasks->NextFrame();
    steps->push_back("task");
}

class EngineTest : public testing::Test
{
protected:
    // Loads the scene but runs no frame, so a test's first Frame() is the one in which the
    // recorder starts.
    EngineTest()
    {
        fakes.events.onPoll = [this] { steps.push_back("events"); };
        fakes.http.onPoll = [this] { steps.push_back("http"); };
        fakes.preferences.onFlush = [this] { steps.push_back("flush"); };
        engine.GetScenes().RegisterScene("Main", [this](Node& root) {
            root.AddComponent<Canvas>();
            root.AddComponent<Recorder>(steps);
            root.AddChild("fill").AddComponent<Image>();
        });
        engine.GetScenes().Load("Main");
    }
    // Runs before the members are destroyed, so it counts errors logged during the test and not
    // those from the engine's destructor.
    ~EngineTest() override { EXPECT_EQ(sink.Count(LogLevel::Error), 0) << "an unexpected error was logged"; }

    void Frame(double seconds = 1.0 / 60)
    {
        fakes.clock.Advance(seconds);
        engine.Frame();
    }

    Steps steps; // before the engine, whose quitting still writes steps down
    support::FakeServices fakes;
    support::RecordingLogSink sink;
    Log log{sink};
    // Last, so that it is destroyed before the services and the log it was given.
    Engine engine{fakes.Services(), log, QUORENDIL_ASSETS};
};

TEST_F(EngineTest, AFrameRunsItsStepsInOrder)
{
    float value = 0;
    engine.GetTweens().To<float>([&] { return value; },
                                 [&](float v) {
                                     value = v;
                                     steps.push_back("tween");
                                 },
                                 1.0f, 10.0);
    Frame();
    EXPECT_EQ(steps, (Steps{"events", "http", "start", "update", "tween", "flush"}));
    // The part after the co_await is resumed in the next frame, between the updates and the
    // tweens.
    engine.GetTasks().Forget(NoteAfterNextFrame(&engine.GetTasks(), &steps));
    steps.clear();
    Frame();
    EXPECT_EQ(steps, (Steps{"events", "http", "update", "task", "tween", "flush"}));
}

TEST_F(EngineTest, AStillSceneDrawsNothing)
{
    Frame();
    EXPECT_EQ(fakes.renderer.frames.size(), 1u);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(fakes.renderer.frames.size(), 1u);
    EXPECT_EQ(engine.FramesDrawn(), 1);
    // Nothing in the scene has changed, so the second picture is due to this event alone.
    fakes.events.queue.push_back({.redraw = true});
    Frame();
    EXPECT_EQ(fakes.renderer.frames.size(), 2u); // the platform lost its picture
}

TEST_F(EngineTest, WithDrawingOffFramesDrawNothingAndTheNextDrawnOneShowsTheChange)
{
    Frame();
    engine.SetDrawing(false);
    // Changed while drawing is off: the change must stay pending, for it is what makes the third
    // frame draw. The fourth has nothing new and draws nothing.
    engine.GetScenes().Find("Main")->Root().FindChild("fill")->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    Frame();
    EXPECT_EQ(fakes.renderer.frames.size(), 1u);
    engine.SetDrawing(true);
    Frame();
    EXPECT_EQ(fakes.renderer.frames.size(), 2u);
    Frame();
    EXPECT_EQ(fakes.renderer.frames.size(), 2u);
}

TEST_F(EngineTest, QuittingLosesTheFocusPausesSavesAndThenTearsDown)
{
    Frame();
    steps.clear();
    fakes.events.queue.push_back({.quit = true});
    // The frame goes no further once the quit is read: http and update are missing from the steps.
    Frame();
    EXPECT_FALSE(engine.Running());
    // The preferences are flushed by the pause and again by the quit itself, for a game already paused.
    EXPECT_EQ(steps, (Steps{"events", "focus lost", "pause", "flush", "flush", "destroy"}));
    steps.clear();
    Frame();
    engine.Shutdown();
    EXPECT_EQ(steps, Steps{}); // quitting twice or running on after it does nothing
}

TEST_F(EngineTest, QuittingEndsTheTweensSoThatWhatTheirCallbacksHoldGoesWhileItsOwnerLives)
{
    auto held = std::make_shared<int>(0); // stands for a hold of a lock whose owner goes after quitting
    const std::weak_ptr<int> watch = held;
    // The interval outlasts the single frame, so the callback is not called, and its captured copy
    // keeps the int alive until the sequence is dropped.
    engine.GetTweens().NewSequence().AppendInterval(10).AppendCallback([held] {});
    held.reset();
    Frame();
    engine.Shutdown();
    EXPECT_TRUE(watch.expired());
}

TEST_F(EngineTest, TheGameCanAskToQuit)
{
    Frame();
    engine.App().Quit();
    Frame();
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(std::ranges::count(steps, "destroy"), 1);
}

TEST_F(EngineTest, PreferencesAreWrittenBehindTheFrameAndAreOnTheDiskWhenThePauseIsHandled)
{
    // The preferences write through the files they are handed, when something changed.
    fakes.preferences.onFlush = [this, written = 0]() mutable {
        // A flush with nothing new writes nothing; a write needs a change in dirtyFlushes.
        if (fakes.preferences.dirtyFlushes == written)
            return;
        written = fakes.preferences.dirtyFlushes;
        fakes.preferences.flushedTo->Write("preferences", std::vector<std::uint8_t>{1});
    };
    engine.GetScenes().Find("Main")->Root().AddChild("saver").AddComponent<SavesOnPause>(fakes.preferences);
    Frame();
    EXPECT_EQ(fakes.preferences.flushedTo, static_cast<IFiles*>(&engine.Files())); // not the disk itself
    // The pause sets the preference, the flush hands the write to the engine's files, and nothing
    // may be pending there when the frame returns.
    fakes.events.queue.push_back({.paused = true});
    Frame();
    EXPECT_FALSE(engine.Files().Pending());
    EXPECT_TRUE(fakes.files.files.contains("preferences")); // a paused app may be killed unseen
}

TEST_F(EngineTest, FocusAndPauseReachTheComponentsOnceEach)
{
    Frame();
    steps.clear();
    fakes.events.queue.push_back({.focused = false, .paused = true});
    // Repeats a state already told, so it adds no second "focus lost".
    fakes.events.queue.push_back({.focused = false});
    fakes.events.queue.push_back({.focused = true, .paused = false});
    Frame();
    Frame();
    Frame();
    std::erase_if(steps, [](const std::string& step) {
        return step == "events" || step == "http" || step == "update" || step == "flush";
    });
    EXPECT_EQ(steps, (Steps{"focus lost", "pause", "focus", "resume"}));
    EXPECT_TRUE(engine.App().Focused());
    EXPECT_FALSE(engine.App().Paused());
}

TEST_F(EngineTest, AFrameCountsForAThirdOfASecondAtMost)
{
    Frame(5);
    EXPECT_FLOAT_EQ(engine.Time().unscaledDelta, 1.0f / 3);
    engine.SetTimeScale(0);
    Frame(0.1);
    EXPECT_FLOAT_EQ(engine.Time().delta, 0);
    EXPECT_NEAR(engine.Time().unscaledDelta, 0.1, 1e-6);
}

// Every clock the calendar holds, the ends of the nanosecond clock's range among them.
TEST_F(EngineTest, RemindersFallDueByTheEnginesClockInAnyYear)
{
    // Nanoseconds since 1970 in 64 signed bits run out in April 2262, so 2261 to 2263 straddle
    // that end, while 1 and 9999 lie far outside the range.
    for (const int year : {1, 2261, 2262, 2263, 9999})
    {
        SCOPED_TRACE(year);
        fakes.clock.SetUtcNow(DateTime::FromParts(year, 12, 31, 9, 0, 0, DateTimeKind::Utc));
        const auto now = fakes.clock.UtcNow();
        fakes.notifications.Schedule(
            {100, "channel", "title", "text", now + std::chrono::hours(1), std::nullopt, {}, {}});
        fakes.notifications.Schedule(
            {101, "channel", "daily", "text", now + std::chrono::hours(20), std::chrono::hours(24), {}, {}});
        std::vector<int> received;
        auto subscription = fakes.notifications.Received().Subscribe([&](int id) { received.push_back(id); });
        Frame();
        EXPECT_TRUE(received.empty());
        for (int i = 0; i < 12; ++i)
            Frame(FrameTime::MaxDelta); // a frame counts for a third of a second, the clock for all of it
        // The short frames moved the clock by about 4 seconds, 12 * 1/3; another hour passes the
        // first reminder's time. 20 hours more make 21, past the daily one's 20, which is then set
        // to 20 + 24 = 44 hours after now.
        fakes.clock.Advance(3600);
        engine.Frame();
        EXPECT_EQ(received, std::vector{100});
        fakes.clock.Advance(20 * 3600);
        engine.Frame();
        EXPECT_EQ(received, (std::vector{100, 101}));
        EXPECT_EQ(fakes.notifications.scheduled.at(101).fireTime, now + std::chrono::hours(44)); // into the next year
        // Otherwise the daily reminder would still be scheduled in the next year's round.
        fakes.notifications.CancelAll();
    }
}

TEST(EngineRestart, ASecondEngineInTheSameProcessStartsAfresh)
{
    for (int run = 0; run < 2; ++run)
    {
        support::FakeServices fakes;
        support::RecordingLogSink sink;
        Log log(sink);
        Engine engine(fakes.Services(), log, QUORENDIL_ASSETS);
        engine.GetScenes().RegisterScene("Main", [](Node& root) { root.AddComponent<Canvas>(); });
        engine.GetScenes().Load("Main");
        fakes.clock.Advance(0.1);
        engine.Frame();
        // A count that outlived the first engine would read 2 in the second run.
        EXPECT_EQ(engine.Time().frameCount, 1) << "run " << run;
        EXPECT_EQ(sink.Count(LogLevel::Error), 0);
    }
}

} // namespace
} // namespace engine
