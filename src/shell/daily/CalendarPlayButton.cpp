/*
 * Maps one calendar state to the button's marks, label and touch state, setting all four on each
 * call so nothing lingers from the previous day.
 */
#include "shell/daily/CalendarPlayButton.h"

#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace shell
{

void CalendarPlayButton::SetButtonView(CalendarButtonState state)
{
    const bool replay = state == CalendarButtonState::RepeatCompletedDay;
    _parts.replayImage.SetActive(replay);
    _parts.rewardedImage.SetActive(state == CalendarButtonState::DailyForRewardedVideo);
    _parts.button.SetInteractable(state != CalendarButtonState::Unavailable);
    // An unavailable day also gets the "play" text, just not pressable.
    _parts.buttonText.SetText(
        _texts.Get(replay ? "ui.calendar_screen.buttons.replay" : "ui.calendar_screen.buttons.play"));
}

} // namespace shell
