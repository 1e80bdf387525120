#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <vector>

namespace engine
{
class Image;
class Node;
struct Sprite;
class Text;
} // namespace engine

namespace shell
{

class DailyStamp;

/// One section of the bar: it covers the won-day counts above `firstDay` up to `lastDay`. The bar's right
/// edge is inset by `leftProgressBarPosition` at the first partial step and by `rightProgressBarPosition` at
/// the last.
struct DailySectionData
{
    int firstDay = 0;
    int lastDay = 0;
    float leftProgressBarPosition = 0;
    float rightProgressBarPosition = 0;
};

/// A section of the progress bar with the trophy mark at its end and the day number on the mark.
class DailySection
{
public:
    struct Parts
    {
        engine::Node& progressBarRect;
        engine::Image& trophyBackgroundImage;
        engine::Text& trophyDayText;
        std::shared_ptr<const engine::Sprite> leftSidedTrophyBackgroundSprite;
        std::shared_ptr<const engine::Sprite> doubleSidedTrophyBackgroundSprite;
    };

    DailySection(DailySectionData data, Parts parts) : _sectionData(data), _parts(std::move(parts)) {}

    void UpdateProgressView(int days);
    void UpdateLastDay(int day) { _sectionData.lastDay = day; }
    /// The inset of the bar's right edge for `days` won, when the bar shows at all.
    [[nodiscard]] static float BarInset(const DailySectionData& data, int days);

private:
    DailySectionData _sectionData;
    Parts _parts;
};

class DailyProgressBar
{
public:
    explicit DailyProgressBar(engine::Node& node, std::vector<DailySection> sections)
        : _node(node), _dailySections(std::move(sections))
    {
    }
    /// The last section ends at the month's last day.
    void UpdateProgress(int days, int daysInMonth);
    [[nodiscard]] engine::Node& GetNode() const { return _node; }

private:
    engine::Node& _node;
    std::vector<DailySection> _dailySections;
};

class DailyProgressCounter
{
public:
    explicit DailyProgressCounter(engine::Text& totalProgressText) : _totalProgressText(totalProgressText) {}
    void UpdateProgress(int days, int daysInMonth);
    [[nodiscard]] engine::Text& Text() const { return _totalProgressText; }

private:
    engine::Text& _totalProgressText;
};

/// How many days of the shown month are won: the bar and its counter, or the stamp once every day is won.
class DailyProgressPanel
{
public:
    DailyProgressPanel(DailyProgressBar bar, DailyProgressCounter counter, DailyStamp& stamp)
        : _dailyProgressBar(std::move(bar)), _dailyProgressCounter(counter), _dailyStamp(stamp)
    {
    }

    void UpdateProgress(int days, int daysInMonth);
    void SetEnabledStamp(bool enabled);
    /// The bar and the counter together.
    void SetEnabledProgressBar(bool enabled);
    engine::Task<> ShowStampAsync();

private:
    DailyProgressBar _dailyProgressBar;
    DailyProgressCounter _dailyProgressCounter;
    DailyStamp& _dailyStamp;
};

} // namespace shell
