/*
 * Draws the month's won days as a sectioned bar with trophy marks, a counter and a stamp. The
 * panel passes the same two numbers to bar and counter, and each section works out its own share
 * from its day range. Whether the bar or the stamp shows is left to the caller.
 */
#include "shell/daily/DailyProgressPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/daily/DailyStamp.h"

#include <fmt/format.h>

#include <algorithm>

namespace shell
{

float DailySection::BarInset(const DailySectionData& data, int days)
{
    if (days >= data.lastDay)
        return 0;
    // A section of one or two steps has no range between its ends: it shows its first step.
    const int steps = data.lastDay - data.firstDay - 2;
    // For days 10 to 20 with insets 100 and 20 there are 8 steps: day 11 gives t = 0 and inset
    // 100, day 15 gives 4 / 8 and inset 60, day 19 gives inset 20. Day 20 has already returned 0.
    const float t =
        steps > 0 ? std::clamp(static_cast<float>(days - data.firstDay - 1) / static_cast<float>(steps), 0.0F, 1.0F)
                  : 0.0F;
    return data.leftProgressBarPosition + t * (data.rightProgressBarPosition - data.leftProgressBarPosition);
}

void DailySection::UpdateProgressView(int days)
{
    const auto& data = _sectionData;
    _parts.trophyDayText.SetText(std::to_string(data.lastDay));
    const bool bar = days > data.firstDay;
    const bool reached = days >= data.lastDay;
    _parts.progressBarRect.SetActive(bar);
    _parts.trophyBackgroundImage.GetNode().SetActive(reached);
    if (reached)
    {
        // Exactly at the last day the bar ends at the mark; beyond it the two-sided sprite is
        // used.
        _parts.trophyBackgroundImage.SetSprite(days == data.lastDay ? _parts.leftSidedTrophyBackgroundSprite
                                                                    : _parts.doubleSidedTrophyBackgroundSprite);
        _parts.trophyBackgroundImage.SetNativeSize();
    }
    if (bar)
    {
        auto& rect = _parts.progressBarRect.Rect();
        // The right edge moves inwards by a negative offset, so an inset of 60 becomes -60; the
        // top offset is kept.
        rect.SetOffsetMax({-BarInset(data, days), rect.OffsetMax().y});
    }
}

void DailyProgressBar::UpdateProgress(int days, int daysInMonth)
{
    // Months differ in length, so the last section's end is set before any section draws. The
    // check matters because back() on an empty vector is undefined.
    if (!_dailySections.empty())
        _dailySections.back().UpdateLastDay(daysInMonth);
    for (auto& section : _dailySections)
        section.UpdateProgressView(days);
}

void DailyProgressCounter::UpdateProgress(int days, int daysInMonth)
{
    _totalProgressText.SetText(fmt::format("{}/{}", days, daysInMonth));
}

void DailyProgressPanel::UpdateProgress(int days, int daysInMonth)
{
    _dailyProgressBar.UpdateProgress(days, daysInMonth);
    _dailyProgressCounter.UpdateProgress(days, daysInMonth);
}

void DailyProgressPanel::SetEnabledStamp(bool enabled)
{
    _dailyStamp.SetEnabledView(enabled);
}

void DailyProgressPanel::SetEnabledProgressBar(bool enabled)
{
    _dailyProgressBar.GetNode().SetActive(enabled);
    _dailyProgressCounter.Text().GetNode().SetActive(enabled);
}

engine::Task<> DailyProgressPanel::ShowStampAsync()
{
    return _dailyStamp.ShowAsync();
}

} // namespace shell
