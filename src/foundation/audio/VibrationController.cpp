/*
 * Turns game events into vibration calls, each checked against the player's switch at the moment
 * of the call. Cancelling is also skipped while the switch is off.
 */
#include "foundation/audio/VibrationController.h"

#include "foundation/localization/StringExtensions.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace foundation
{

using std::chrono::milliseconds;

void VibrationController::Pop()
{
    if (On() && !_screens.AnyWindowOpen() && !_screens.OverlayShown())
        _vibration.Vibrate(milliseconds(50));
}

void VibrationController::Peek()
{
    if (On())
        _vibration.Vibrate(milliseconds(100));
}

void VibrationController::Nope()
{
    // Wait and buzz in turn: no wait, 50 ms on, 50 ms off, 50 ms on.
    if (On())
        _vibration.VibratePattern({milliseconds(0), milliseconds(50), milliseconds(50), milliseconds(50)}, -1);
}

void VibrationController::TapVibrate()
{
    if (On())
        _vibration.VibrateDefault();
}

void VibrationController::TapVibrateCustom()
{
    if (On())
        _vibration.Vibrate(milliseconds(INPUT_TIME));
}

void VibrationController::TapVibratePattern()
{
    if (On())
        _vibration.VibratePattern(ParsePattern(INPUT_PATTERN), INPUT_REPEAT);
}

void VibrationController::TapCancelVibrate()
{
    if (On())
        _vibration.Cancel();
}

std::vector<milliseconds> VibrationController::ParsePattern(std::string_view pattern)
{
    // Blanks must go first, since from_chars does not skip them.
    const auto compact = RemoveChars(pattern, ' ');
    std::vector<milliseconds> times;
    // With <=, an empty text still gives one 0 entry, and so does a trailing comma.
    for (std::size_t start = 0; start <= compact.size();)
    {
        // Without a further comma find returns npos, which min cuts to the text's end.
        const auto end = std::min(compact.find(',', start), compact.size());
        std::int64_t value = 0;
        // A piece that is not a number leaves value at 0.
        std::from_chars(compact.data() + start, compact.data() + end, value);
        times.emplace_back(value);
        start = end + 1;
    }
    return times;
}

} // namespace foundation
