/*
 * Switches between the full-screen views and remembers the active one. Initialize hides them all
 * and, once the scene is loaded, opens the tutorial or the main menu. ShowView holds the input
 * lock while it closes windows, hides the old view, raises the event and shows the new one.
 * SetViews has to come before Initialize, since lookups search that list.
 */
#include "shell/windows/ViewsManager.h"

#include "engine/async/Tasks.h"
#include "foundation/screens/BackButton.h"
#include "shell/windows/IFirstLaunch.h"
#include "shell/windows/IOverlayViews.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/StartupProgress.h"
#include "shell/windows/WindowsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace shell
{

namespace
{

const char* Name(foundation::ViewType type)
{
    // The order must follow the numeric values of ViewType; at() throws std::out_of_range for a
    // value beyond the list.
    static constexpr std::array names{"MainMenu", "Game", "Calendar"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace

ViewsManager::ViewsManager(engine::Node& node, Needs needs) : Component(node), _needs(needs) {}

void ViewsManager::Start()
{
    _back = _needs.backButton.OnBack.Subscribe([this] { OnEscape(); });
}

void ViewsManager::Initialize()
{
    HideAllFast();
    // The scene may be ready before or after this call, so the flag is checked first and the event
    // is awaited only when it is unset.
    if (_needs.startup.sceneLoaded)
        OnSceneLoaded();
    else
        _sceneLoaded = _needs.startup.onSceneLoaded.Subscribe([this] { OnSceneLoaded(); });
}

void ViewsManager::OnSceneLoaded()
{
    // Asked once, because TutorialWanted may itself book the tutorial as skipped.
    if (_needs.firstLaunch && _needs.firstLaunch->TutorialWanted())
        _needs.firstLaunch->StartTutorial();
    else
        _needs.tasks.Forget(ShowView(foundation::ViewType::MainMenu));
}

engine::Task<> ViewsManager::ShowView(foundation::ViewType viewType)
{
    const auto lock = _needs.input.Hold();
    auto& next = GetView(viewType);
    // A reader during the transition already sees the new view.
    auto* old = std::exchange(_activeView, &next);
    if (_needs.windows.OpenedSomeWindow())
        co_await _needs.windows.CloseAllWindows();
    // Null on the first showing. When the wanted view is already active, old and next are the same
    // object, which then hides and shows again.
    if (old)
        co_await old->Hide();
    // Raised between the two fades, so subscribers learn of the new view before it appears.
    OnUpdateCurrentView.Raise(next);
    co_await next.Show();
}

engine::Task<> ViewsManager::ShowCalendarView(bool fromDaily, bool isReplayGame, bool resetCalendarPointer)
{
    // The view registered as the calendar must also implement ICalendarContext, otherwise this
    // cast throws std::bad_cast.
    auto& calendar = dynamic_cast<ICalendarContext&>(GetView(foundation::ViewType::Calendar));
    calendar.SetContext({fromDaily, isReplayGame, resetCalendarPointer});
    co_await ShowView(foundation::ViewType::Calendar);
}

engine::Task<> ViewsManager::HideActive()
{
    if (!_activeView)
        co_return;
    co_await _needs.tasks.Yield();
    // Another flow may have taken the view during the frame of waiting; then there is nothing to hide.
    if (auto* taken = std::exchange(_activeView, nullptr))
        co_await taken->Hide();
}

engine::Task<> ViewsManager::ShowActive()
{
    if (_activeView)
        co_await _activeView->Show();
}

foundation::ViewBase* ViewsManager::FindView(foundation::ViewType viewType) const
{
    const auto found =
        std::ranges::find_if(_allViews, [viewType](auto* view) { return view->GetViewType() == viewType; });
    return found == _allViews.end() ? nullptr : *found;
}

bool ViewsManager::HasView(foundation::ViewType viewType) const
{
    return FindView(viewType) != nullptr;
}

foundation::ViewBase& ViewsManager::GetView(foundation::ViewType viewType) const
{
    auto* found = FindView(viewType);
    if (!found)
        throw std::runtime_error(fmt::format("View Not Found Exception: type = {}", Name(viewType)));
    return *found;
}

void ViewsManager::HideAllFast()
{
    // Leaves _activeView as it is, unlike HideActive, which clears it.
    for (auto* view : _allViews)
        view->HideFast();
}

void ViewsManager::OnEscape()
{
    if ((_needs.overlays && _needs.overlays->NowActive()) || _needs.windows.OpenedSomeWindow())
        return;
    if (_activeView)
        _activeView->OnEscapeButton();
}

} // namespace shell
