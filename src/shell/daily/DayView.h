#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "shell/daily/DayData.h"

#include <glm/vec4.hpp>

namespace engine
{
class Button;
class CanvasGroup;
class Image;
class Text;
class Tweens;
} // namespace engine

namespace shell
{

/// What a cell shows: whether its day can be played, whether it lies after today, its number and the store's
/// record of the day, shared, so that a day marked won shows at once.
struct DayViewData
{
    bool isAvailable = false;
    bool isFutureDay = false;
    int dayInMonth = 0;
    DayData* dayData = nullptr;

    [[nodiscard]] bool IsWon() const { return dayData && dayData->isCompleted; }
};

/// One cell of the month grid: the day's number, or its star once won, the mark of a future day and the ring of
/// the picked day. Only a cell with an available day answers a click.
class DayView final : public engine::Component
{
public:
    static constexpr float STAR_SHOW_START_SIZE = 1.2F;
    static constexpr double STAR_SHOW_DURATION = 0.1;
    static constexpr float JUMP_SIZE = 1.2F;
    static constexpr double JUMP_TIME = 0.15;
    static constexpr engine::Ease STAR_SHOW_EASE = engine::Ease::InOutSine;
    static constexpr glm::vec4 UnavailableDayTextColor{1, 1, 1, 127.0F / 255.0F};
    static constexpr glm::vec4 AvailableDayTextColor{1, 1, 1, 1};

    struct Parts
    {
        engine::CanvasGroup& canvasGroup;
        engine::Button& button;
        engine::Image& pickerImage;
        engine::Image& starImage;
        engine::Image& futureMarkImage;
        engine::Text& dayText;
    };

    DayView(engine::Node& node, engine::Tweens& tweens, Parts parts);

    void SetData(int dayInMonth, DayData& dayData, bool isFuture, bool isAvailable);
    void SetEmptyData() { _dayViewData.reset(); }
    [[nodiscard]] const DayViewData* GetViewData() const { return _dayViewData ? &*_dayViewData : nullptr; }
    /// Hides a cell without a day; shows one with a day and writes its number.
    void UpdateView();
    void UpdateImagesView();
    void SetPicked(bool picked);
    [[nodiscard]] bool Enabled() const;

    engine::Tween ShowTween();
    engine::Tween HideTween();
    engine::Sequence ShowStarTween();
    engine::Sequence JumpTween(double delay);

    engine::Event<DayView&> OnClick;

protected:
    void Start() override;

private:
    engine::Tweens& _tweens;
    Parts _parts;
    std::optional<DayViewData> _dayViewData;
    engine::Subscription _click;
};

} // namespace shell
