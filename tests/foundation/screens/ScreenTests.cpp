/*
 * Drives screens and the back button through a small scene and checks the order of their effects.
 * The fixture loads a "table" scene with one traced view and one window; the view's hooks add
 * lines to a trace owned by the fixture, so a whole show and hide can be compared as a list of
 * strings. Show is also awaited from coroutines, to see when it completes and where its failure
 * comes out. The back button test feeds input frames by hand and counts what gets past the
 * stoppers.
 */
#include "engine/core/FrameTime.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "foundation/pools/SingletoneComponent.h"
#include "foundation/screens/BackButton.h"
#include "foundation/screens/ViewBase.h"
#include "foundation/screens/WindowBase.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace foundation
{
namespace
{

/// Writes down each hook and whether the canvas was on when it ran.
class TracedView : public ViewBase
{
public:
    TracedView(engine::Node& node, engine::Canvas& canvas, std::vector<std::string>& trace)
        : ViewBase(node, canvas, BannerState::Show), _trace(trace)
    {
    }
    [[nodiscard]] ViewType GetViewType() const override { return ViewType::Calendar; }
    bool failOnShow = false;

protected:
    // The note is taken after the base call, so it records the canvas as the base leaves it. The
    // throw comes last, when the show has already begun.
    void OnBeginShow() override
    {
        ViewBase::OnBeginShow();
        Note("begin show");
        if (failOnShow)
            throw std::runtime_error("no pictures");
    }
    void OnEndShow() override { Note("end show"); }
    void OnBeginHide() override { Note("begin hide"); }
    // Notes are taken on both sides of the base call, because that call is what turns the canvas
    // off: "before" reads on and "after" reads off.
    void OnEndHide() override
    {
        Note("end hide before");
        ViewBase::OnEndHide();
        Note("end hide after");
    }

private:
    void Note(const std::string& what) { _trace.push_back(what + (GetCanvas().Enabled() ? " on" : " off")); }
    std::vector<std::string>& _trace;
};

class Screens : public ::testing::Test
{
protected:
    Screens()
    {
        // The builder runs when the scene is loaded and sets `view` and `window` again each time,
        // so a copy of either pointer taken before another Load must not be used after it.
        scenes.RegisterScene("table", [this](engine::Node& root) {
            auto& node = root.AddChild("calendar");
            auto& canvas = node.AddComponent<engine::Canvas>();
            view = &node.AddComponent<TracedView>(canvas, trace);
            auto& windowNode = root.AddChild("settings");
            window = &windowNode.AddComponent<WindowBase>(windowNode.AddComponent<engine::Canvas>(), BannerState::Hide,
                                                          glm::vec2(1080, 1600));
        });
        scenes.Load("table");
    }
    // Members are destroyed in reverse order, so `trace` goes before `scenes`. Clearing here
    // removes the view while the trace it refers to still exists.
    ~Screens() override { scenes.Clear(); }

    support::RecordingLogSink sink;
    engine::Log log{sink};
    engine::Scenes scenes{log};
    std::vector<std::string> trace;
    TracedView* view = nullptr;
    WindowBase* window = nullptr;
};

TEST_F(Screens, ShowingTurnsTheCanvasOnFirstAndHidingTurnsItOffLast)
{
    // Brings the view to a known hidden state; the notes this makes are dropped before the
    // sequence under test.
    view->HideFast();
    trace.clear();
    view->ShowFast();
    view->HideFast();
    EXPECT_EQ(trace, (std::vector<std::string>{"begin show on", "end show on", "begin hide on", "end hide before on",
                                               "end hide after off"}));
    // Hiding switches the canvas only: the node itself stays active.
    EXPECT_TRUE(view->GetNode().ActiveSelf());
    EXPECT_EQ(view->GetBannerState(), BannerState::Show);
    EXPECT_EQ(view->GetViewType(), ViewType::Calendar);
}

// Coroutines take their arguments by value: here pointers to what outlives them.
engine::Task<> ShowThenMark(AbstractViewComponent* screen, bool* done)
{
    // The next line runs only once Show has completed, so `done` tells the caller whether that
    // happened within its own call.
    co_await screen->Show();
    *done = true;
}

engine::Task<> ShowCatching(AbstractViewComponent* screen, bool* caught)
{
    try
    {
        co_await screen->Show();
    }
    catch (const std::runtime_error&)
    {
        *caught = true;
    }
}

TEST_F(Screens, TheBaseShowCompletesWithinTheCallAndCarriesItsFailure)
{
    view->HideFast();
    bool shown = false;
    // No frame is run between this call and the check, so the coroutine must start at once and
    // Show must complete without waiting.
    auto task = ShowThenMark(view, &shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(view->GetCanvas().Enabled());

    view->failOnShow = true;
    bool failed = false;
    // The exception from OnBeginShow travels in the task that Show returns and comes out at the
    // co_await inside ShowCatching.
    auto failing = ShowCatching(view, &failed); // the call itself does not throw
    EXPECT_TRUE(failed);
    view->OnEscapeButton(); // the base ignores the back button
}

TEST_F(Screens, AWindowMayNameTheCanvasSizeItWants)
{
    // True for this window, which was built with a size; the same 1080 x 1600 comes back from
    // SizeOfCanvas.
    EXPECT_TRUE(window->ResizeCanvasScaler());
    EXPECT_EQ(window->SizeOfCanvas(), glm::vec2(1080, 1600));
    window->HideFast();
    EXPECT_FALSE(window->GetCanvas().Enabled());
}

TEST_F(Screens, TheBackButtonRaisesOnReleaseUnlessStopped)
{
    engine::Input input;
    SingletoneComponent<BackButton> back(
        scenes, "BackButton", [&](engine::Node& node) -> BackButton& { return node.AddComponent<BackButton>(input); });
    // The component is made once: both calls give the same object, so the subscription below and
    // the later Disable and Enable calls reach one button.
    EXPECT_EQ(&back.Instance(), &back.Instance());
    int raised = 0;
    auto counting = back.Instance().OnBack.Subscribe([&] { ++raised; });
    scenes.RunFirstFrameCalls();
    // One frame: the input takes its state first and the scene calls follow, so the button sees
    // this frame's release and not the previous one.
    auto frame = [&](bool released) {
        engine::InputState state;
        state.backReleased = released;
        input.BeginFrame(state);
        scenes.RunFrameCalls(engine::FrameTime{});
    };

    frame(false); // held, not yet released
    EXPECT_EQ(raised, 0);
    frame(true);
    EXPECT_EQ(raised, 1);

    // Stoppers are counted: three Disable calls less two Enable calls leave one, and the release
    // below is swallowed.
    for (int i = 0; i < 3; ++i)
        back.Instance().Disable();
    back.Instance().Enable();
    back.Instance().Enable();
    frame(true);
    EXPECT_EQ(raised, 1);
    back.Instance().Enable();
    // One Enable too many. The count ends at 0 and not at -1, so a later Disable still stops the
    // button.
    back.Instance().Enable();
    EXPECT_EQ(back.Instance().Stoppers(), 0);
    frame(true);
    EXPECT_EQ(raised, 2);

    back.Instance().Disable();
    back.Instance().EnableAndClear();
    scenes.Load("table"); // kept across scene loads
    // Finishes off the nodes of the old scene. The raise that follows shows that the button and
    // its subscription were not among them.
    scenes.FlushDestroyed();
    frame(true);
    EXPECT_EQ(raised, 3);
}

} // namespace
} // namespace foundation
