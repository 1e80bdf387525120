/*
 * Shows a two-page introduction as a window and lets other code await its close. Show makes a
 * completion source and fades the window in on the first page; buttons and swipes then turn the
 * pages through TurnTo, which fades one page out before the other comes in. Hide fades the window
 * and completes the source, which resumes a caller held in Wait.
 */
#include "shell/daily/CalendarTutorialWindow.h"

#include "engine/async/Tasks.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "shell/daily/SwipeController.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

CalendarTutorialWindow::CalendarTutorialWindow(engine::Node& node, Needs needs, Parts parts)
    : WindowBase(node, parts.canvas, foundation::BannerState::Ignore), _needs(needs), _parts(parts)
{
}

void CalendarTutorialWindow::Start()
{
    _parts.swipeController.SetEnabled(false); // it listens only while the window shows
    _subscriptions.push_back(_parts.nextButton.OnClick.Subscribe([this] { ShowSecondPage(); }));
    _subscriptions.push_back(_parts.okButton.OnClick.Subscribe([this] {
        Click();
        _needs.tasks.Forget(_needs.windowsManager.CloseLastWindow());
    }));
    _subscriptions.push_back(_parts.swipeController.SwipeLeft.Subscribe([this] { ShowSecondPage(); }));
    _subscriptions.push_back(_parts.swipeController.SwipeRight.Subscribe([this] { ShowFirstPage(); }));
}

void CalendarTutorialWindow::Click()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

engine::Task<> CalendarTutorialWindow::Wait() const
{
    // The source is empty until the first Show, and an empty optional must not be dereferenced.
    if (_closingTCS)
        co_await _closingTCS->Wait();
}

engine::Task<> CalendarTutorialWindow::Show()
{
    OnBeginShow();
    // Each show needs a new source: one completed by an earlier Hide would let Wait return at
    // once.
    _closingTCS.emplace();
    _parts.canvasGroup.SetAlpha(0);
    GetNode().SetActive(true);
    // Both pages start switched off, even after a close on the second; a page left on would send
    // FadeIn down its zero-length path.
    for (auto* page : {&_parts.firstDescriptionGroup, &_parts.secondDescriptionGroup})
        page->GetNode().SetActive(false);
    TurnTo(_parts.firstDescriptionGroup, _parts.secondDescriptionGroup);
    co_await engine::Fade(_needs.tweens, _parts.canvasGroup, 1, FADING_DURATION).SetTarget(GetNode().Watch());
    // Swipes count only once the fade is over, and Hide stops them before its own fade begins.
    _parts.swipeController.SetEnabled(true);
    OnEndShow();
}

engine::Task<> CalendarTutorialWindow::Hide()
{
    OnBeginHide();
    _parts.swipeController.SetEnabled(false);
    co_await engine::Fade(_needs.tweens, _parts.canvasGroup, 0, FADING_DURATION).SetTarget(GetNode().Watch());
    if (_closingTCS)
        _closingTCS->TrySetResult();
    OnEndHide();
}

void CalendarTutorialWindow::ShowFirstPage()
{
    Click();
    TurnTo(_parts.firstDescriptionGroup, _parts.secondDescriptionGroup);
}

void CalendarTutorialWindow::ShowSecondPage()
{
    Click();
    TurnTo(_parts.secondDescriptionGroup, _parts.firstDescriptionGroup);
}

/// Each page has its own button: the first goes on, the second closes.
void CalendarTutorialWindow::TurnTo(engine::CanvasGroup& page, engine::CanvasGroup& other)
{
    const bool first = &page == &_parts.firstDescriptionGroup;
    _parts.nextButton.GetNode().SetActive(first);
    _parts.okButton.GetNode().SetActive(!first);
    // The fades run in turn: 0.2 + 0.2 = 0.4 seconds from page to page, but 0 + 0.2 in Show, where
    // both pages are off.
    auto turn = _needs.tweens.NewSequence();
    turn.Append(FadeOut(other));
    turn.Append(FadeIn(page));
    turn.SetTarget(GetNode().Watch());
}

/// A page already on shows at once; one off is switched on as its fade starts.
engine::Tween CalendarTutorialWindow::FadeIn(engine::CanvasGroup& group)
{
    auto& node = group.GetNode();
    _needs.tweens.Kill(group.Watch(), true);
    if (node.ActiveSelf())
        return engine::Fade(_needs.tweens, group, group.Alpha(), 0);
    node.SetActive(true);
    // The page is active from here on, so alpha 0 keeps it unseen while the sequence still fades
    // the other one out.
    group.SetAlpha(0);
    return engine::Fade(_needs.tweens, group, 1, FADING_DURATION);
}

engine::Tween CalendarTutorialWindow::FadeOut(engine::CanvasGroup& group)
{
    auto& node = group.GetNode();
    _needs.tweens.Kill(group.Watch(), true);
    if (!node.ActiveSelf())
        return engine::Fade(_needs.tweens, group, group.Alpha(), 0);
    // Switching the node off at the end is what tells the next FadeIn to start this page from
    // alpha 0.
    return engine::Fade(_needs.tweens, group, 0, FADING_DURATION).OnComplete([&node] { node.SetActive(false); });
}

} // namespace shell
