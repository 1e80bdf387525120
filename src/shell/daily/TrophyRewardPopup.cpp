/*
 * Runs the reward popup from its filling to its closing. Initialize sets the text, the cup and the
 * cup's destination, and must come before Show. Show plays the entrance and opens a completion
 * source; the button or the escape key asks the windows manager to close the last window. Hide
 * plays the exit and completes that source, which releases those waiting in WaitWindow.
 */
#include "shell/daily/TrophyRewardPopup.h"

#include "engine/async/Tasks.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"
#include "shell/windows/WindowsManager.h"

#include <stdexcept>

namespace shell
{

TrophyRewardPopup::TrophyRewardPopup(engine::Node& node, Needs needs, Parts parts)
    : WindowBase(node, parts.canvas, foundation::BannerState::Ignore), _needs(needs), _parts(std::move(parts))
{
}

void TrophyRewardPopup::Start()
{
    _collect = _parts.collectButton.OnClick.Subscribe([this] { OnCollectButtonClick(); });
}

std::string_view TrophyRewardPopup::GetDescriptionText(RewardTrophyType rewardTrophyType)
{
    switch (rewardTrophyType)
    {
    case RewardTrophyType::Bronze: return "ui.calendar_rewarded.bronze_description";
    case RewardTrophyType::Silver: return "ui.calendar_rewarded.silver_description";
    case RewardTrophyType::Gold: return "ui.calendar_rewarded.gold_description";
    default: throw std::out_of_range("rewardTrophyType");
    }
}

void TrophyRewardPopup::Initialize(RewardTrophyType rewardTrophyType, std::shared_ptr<const engine::Sprite> cupImage,
                                   engine::Node& trophyTransformInCalendarView)
{
    // Kept as a plain pointer until Hide uses it, so the calendar's node has to live that long.
    _trophyTransformInCalendarView = &trophyTransformInCalendarView;
    _parts.description.SetText(_needs.texts.Get(GetDescriptionText(rewardTrophyType)));
    _parts.trophyAnimator.PrepareToShow(std::move(cupImage));
}

engine::Task<> TrophyRewardPopup::WaitWindow() const
{
    // The source is created in Show, so a caller that wants to wait for the closing must call this
    // after Show has begun.
    if (_openedWindowTCS)
        co_await _openedWindowTCS->Wait();
}

void TrophyRewardPopup::OnCollectButtonClick()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
    // A click handler cannot await the closing, so the task is handed over to run by itself.
    _needs.tasks.Forget(_needs.windowsManager.CloseLastWindow());
}

engine::Task<> TrophyRewardPopup::Show()
{
    OnBeginShow();
    _parts.particlesObject.SetActive(true);
    // A new source for each showing, since one already completed would release its waiters at
    // once. It is made before OnShow is raised, so a handler of that event can already wait.
    _openedWindowTCS.emplace();
    OnShow.Raise();
    _parts.contentAnimator.PrepareToShow();
    auto show = _needs.tweens.NewSequence();
    show.Append(_parts.contentAnimator.Show());
    // The cup and the lights start together once the ground and content are in: 0.15 seconds, then
    // 0.35, half a second in all.
    show.Append(_parts.trophyAnimator.Show());
    show.Join(_parts.lightAnimator.Show());
    show.SetTarget(GetNode().Watch());
    co_await show;
    OnEndShow();
}

engine::Task<> TrophyRewardPopup::Hide()
{
    OnBeginHide();
    auto hide = _needs.tweens.NewSequence();
    hide.Append(_parts.contentAnimator.Hide());
    // Without Initialize there is no destination, and the cup is left out of the exit.
    if (_trophyTransformInCalendarView)
        hide.Join(_parts.trophyAnimator.Hide(*_trophyTransformInCalendarView));
    hide.Join(_parts.lightAnimator.Hide());
    hide.SetTarget(GetNode().Watch());
    co_await hide;
    OnHide.Raise();
    // Handlers of OnHide run before the waiters are released. The check covers a Hide without an
    // earlier Show.
    if (_openedWindowTCS)
        _openedWindowTCS->TrySetResult();
    _parts.particlesObject.SetActive(false);
    OnEndHide();
}

} // namespace shell
