/*
 * Draws one calendar cell from the data last given to it and builds the tweens that animate it.
 * SetData and SetEmptyData only store the state; UpdateView and UpdateImagesView then bring the
 * screen in line with it. The tween methods return their animation without awaiting it, so that
 * the month grid can place many cells on one timeline.
 */
#include "shell/daily/DayView.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Text.h"

namespace shell
{

DayView::DayView(engine::Node& node, engine::Tweens& tweens, Parts parts)
    : Component(node), _tweens(tweens), _parts(parts)
{
}

void DayView::Start()
{
    // The data is looked up at the time of the click, so the cell may be refilled for another
    // month without subscribing again.
    _click = _parts.button.OnClick.Subscribe([this] {
        if (_dayViewData && _dayViewData->isAvailable)
            OnClick.Raise(*this);
    });
}

// The cell keeps the address of the record and not a copy, so the record must outlive its use
// here.
void DayView::SetData(int dayInMonth, DayData& dayData, bool isFuture, bool isAvailable)
{
    _dayViewData = DayViewData{isAvailable, isFuture, dayInMonth, &dayData};
}

/// A cell with a day is named after it ("day5"), for whoever finds the day on the screen.
void DayView::UpdateView()
{
    GetNode().SetActive(_dayViewData.has_value());
    if (!_dayViewData)
        return;
    const auto number = std::to_string(_dayViewData->dayInMonth);
    _parts.dayText.SetText(number);
    GetNode().SetName("day" + number);
}

// Reads the win flag from the shared record on each call, so calling it again after a win is
// enough to swap the number for the star.
void DayView::UpdateImagesView()
{
    if (!_dayViewData)
        return;
    const bool won = _dayViewData->IsWon();
    _parts.starImage.GetNode().SetActive(won);
    // A day won ahead of its date shows only the star.
    _parts.futureMarkImage.GetNode().SetActive(_dayViewData->isFutureDay && !won);
    _parts.dayText.GetNode().SetActive(!won);
    _parts.dayText.SetColor(_dayViewData->isAvailable ? AvailableDayTextColor : UnavailableDayTextColor);
}

void DayView::SetPicked(bool picked)
{
    _parts.pickerImage.GetNode().SetActive(picked);
}

bool DayView::Enabled() const
{
    return GetNode().ActiveSelf();
}

// The alpha drops to 0 when the tween is built, not when it plays, so a cell waiting for its turn
// in a sequence is already invisible.
engine::Tween DayView::ShowTween()
{
    _parts.canvasGroup.SetAlpha(0);
    return engine::Fade(_tweens, _parts.canvasGroup, 1, 0.08);
}

engine::Tween DayView::HideTween()
{
    _parts.canvasGroup.SetAlpha(1);
    return engine::Fade(_tweens, _parts.canvasGroup, 0, 0.08);
}

engine::Sequence DayView::ShowStarTween()
{
    auto& star = _parts.starImage.GetNode();
    auto& number = _parts.dayText.GetNode();
    auto show = _tweens.NewSequence();
    // The star lands in the number's place: a won day shows no number.
    show.AppendCallback([&star, &number] {
        // The swap runs when the sequence reaches it, so the number stays visible until then.
        star.SetActive(true);
        number.SetActive(false);
    });
    show.Append(engine::Scale(_tweens, star.Rect(), 1.0F, STAR_SHOW_DURATION)
                    .From(glm::vec3(STAR_SHOW_START_SIZE))
                    .SetEase(STAR_SHOW_EASE));
    show.SetTarget(GetNode().Watch());
    return show;
}

engine::Sequence DayView::JumpTween(double delay)
{
    auto& rect = GetNode().Rect();
    auto jump = _tweens.NewSequence();
    jump.AppendInterval(delay);
    // Grows to 1.2 in 0.075 s and shrinks back in another 0.075 s, so the whole takes `delay` +
    // 0.15 s.
    jump.Append(engine::Scale(_tweens, rect, JUMP_SIZE, JUMP_TIME / 2));
    jump.Append(engine::Scale(_tweens, rect, 1.0F, JUMP_TIME / 2));
    jump.SetTarget(GetNode().Watch());
    return jump;
}

} // namespace shell
