#pragma once

#include <cstdint>

namespace engine
{
class Button;
class Localization;
class Node;
class Text;
} // namespace engine

namespace shell
{

enum class CalendarButtonState : std::uint8_t
{
    RegularAvailableDay = 0,
    RepeatCompletedDay = 1,
    DailyForRewardedVideo = 2,
    Unavailable = 3,
};

/// The calendar's play button: "Play", "Replay" for a won day with its mark, a video mark for a future day, and
/// off for a day that cannot be played.
class CalendarPlayButton
{
public:
    struct Parts
    {
        engine::Button& button;
        engine::Node& replayImage;
        engine::Node& rewardedImage;
        engine::Text& buttonText;
    };

    CalendarPlayButton(const engine::Localization& texts, Parts parts) : _texts(texts), _parts(parts) {}

    void SetButtonView(CalendarButtonState state);
    [[nodiscard]] engine::Button& Button() const { return _parts.button; }

private:
    const engine::Localization& _texts;
    Parts _parts;
};

} // namespace shell
