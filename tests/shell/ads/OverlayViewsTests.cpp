/*
 * Checks how the overlay manager switches, hides and reuses views, using small views whose hide
 * can be made to last several frames. The views and the subscription to the manager's
 * announcements write to one shared journal, so its order shows whether a view finished hiding
 * before the next was announced. Tests clear the journal once the setup is done, then run frames
 * and compare what was added.
 */
#include "AdsFixture.h"
#include "engine/scene/Canvas.h"

#include <gtest/gtest.h>

namespace shell::testing
{

namespace
{

/// An overlay view whose hide takes some frames, and that writes down when it has hidden.
template <char Letter>
class SlowOverlay final : public bridge::NativeViewBase
{
public:
    // A static array built from the template argument, so each letter gives a class with its own
    // name and the string_view below refers to storage that lasts for the whole program.
    static constexpr char Name[] = {Letter, '\0'};
    static constexpr std::string_view ClassName = Name;

    SlowOverlay(engine::Node& node, engine::Canvas& canvas, bridge::NativeViewsManager& manager, engine::Tasks& tasks,
                std::vector<std::string>& journal)
        : NativeViewBase(node, canvas, manager), _tasks(tasks), _journal(journal)
    {
    }
    engine::Task<> Hide() override
    {
        OnBeginHide();
        co_await _tasks.DelayFrames(hideFrames);
        OnEndHide();
        // Written after OnEndHide. A journal with "A hidden" ahead of "now none" thus shows that
        // the manager announces the change only once this task is through.
        _journal.push_back(std::string(ClassName) + " hidden");
    }
    int hideFrames = 0;

private:
    engine::Tasks& _tasks;
    std::vector<std::string>& _journal;
};

/// A view without a template.
class MissingOverlay final : public bridge::NativeViewBase
{
public:
    // Its name has no registered template, so fetching it must throw rather than return an empty
    // view.
    static constexpr std::string_view ClassName = "MissingOverlay";
    using NativeViewBase::NativeViewBase;
};

using ViewA = SlowOverlay<'A'>;
using ViewB = SlowOverlay<'B'>;

class OverlayViews : public AdsFixture
{
protected:
    OverlayViews()
    {
        Register<ViewA>();
        Register<ViewB>();
        changed = nativeViews->OnUpdateCurrentView.Subscribe([this](bridge::NativeViewBase* view) {
            journal.push_back(view ? "now " + view->GetNode().Name() : "now none");
        });
    }

    // Registers a template under the class's name. ShowView and GetNativeView need it, so it has
    // to run before either is used with T.
    template <typename T>
    void Register()
    {
        scenes.RegisterTemplate("Native Views/" + std::string(T::ClassName), [this](engine::Node& node) {
            node.AddComponent<T>(bridge::AddNativeViewLayer(node), *nativeViews, loop.tasks, journal);
        });
    }

    // Starts the show without waiting for it; the test decides how many frames pass afterwards.
    template <typename T>
    void Show()
    {
        loop.tasks.Forget(nativeViews->ShowView<T>());
    }

    engine::Subscription changed;
};

TEST_F(OverlayViews, ShowingAnotherViewHidesTheFirstThenAnnouncesNoneThenTheNew)
{
    Show<ViewA>();
    EXPECT_EQ(nativeViews->ActiveView()->GetNode().Name(), "A");
    // Drops the announcement of A, leaving only the entries made by the switch.
    journal.clear();
    Show<ViewB>();
    Run(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A hidden", "now none", "now B"}));
    EXPECT_TRUE(nativeViews->NowActive());
}

TEST_F(OverlayViews, OneInstanceAClassHandedBackHidden)
{
    // Fetching a view that is on screen hides it, so code that only wants to look at the active
    // view should use ActiveView instead.
    Show<ViewA>();
    auto& first = nativeViews->GetNativeView<ViewA>();
    EXPECT_FALSE(nativeViews->NowActive()) << "a view fetched again is hidden, so it is not active any more";
    EXPECT_FALSE(first.GetNode().GetComponent<engine::Canvas>()->Enabled());
    EXPECT_EQ(&nativeViews->GetNativeView<ViewA>(), &first);
    EXPECT_THROW(nativeViews->GetNativeView<MissingOverlay>(), std::logic_error);
}

TEST_F(OverlayViews, TheBackKeyClosesTheViewOnTheNextFrameAndDoesNothingWithoutOne)
{
    Back();
    Run(0.1);
    EXPECT_EQ(journal, std::vector<std::string>{});
    Show<ViewA>();
    Back();
    // The key press alone changes nothing; the view closes when the next frames run.
    EXPECT_TRUE(nativeViews->NowActive());
    Run(0.1);
    EXPECT_FALSE(nativeViews->NowActive());
    EXPECT_EQ(journal.back(), "now none");
}

TEST_F(OverlayViews, HidingWithNothingShownAnnouncesNothing)
{
    // With no view to hide, the task is already done when it is returned, and no "now none" is
    // sent.
    auto hide = nativeViews->HideActiveViewAsync();
    EXPECT_TRUE(hide.IsDone());
    EXPECT_TRUE(journal.empty());
}

/// A view shown while the one before still fades out keeps the touches and stays announced.
TEST_F(OverlayViews, TheEndOfASlowHideLeavesANewerViewAlone)
{
    // Held through the whole test and released on its last line. An open view must keep the event
    // system enabled in spite of this lock.
    inputManager.LockTouches();
    Show<ViewA>();
    nativeViews->GetNativeView<ViewA>(); // hidden at once, so not active: A is shown again below
    Show<ViewA>();
    auto& a = *dynamic_cast<ViewA*>(nativeViews->ActiveView());
    a.hideFrames = 20;
    nativeViews->HideActiveView();
    // Too short for the twenty-frame hide to finish, so B is shown while A is still fading out.
    Run(0.05);
    Show<ViewB>();
    EXPECT_TRUE(events.Enabled());
    journal.clear();
    Run(0.5);
    // No "now none" follows A's end: a late hide must not clear or announce over the view that has
    // replaced it.
    EXPECT_EQ(journal, std::vector<std::string>{"A hidden"});
    EXPECT_EQ(nativeViews->ActiveView()->GetNode().Name(), "B");
    EXPECT_TRUE(events.Enabled()) << "the touch lock is held, and B must still take touches";
    inputManager.UnlockTouches();
}

} // namespace

} // namespace shell::testing
