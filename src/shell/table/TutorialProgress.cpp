/*
 * Passes each call on to the tutorial data it shares ownership of; the pointer is used unchecked,
 * so it must not be null.
 */
#include "shell/table/TutorialProgress.h"

#include "game/tutorial/TutorialEventData.h"

namespace shell
{

void TutorialProgress::CompleteAndNextStep()
{
    _data->CompleteAndNextStep();
}

void TutorialProgress::CompleteStep()
{
    _data->CompleteStep();
}

foundation::ViewType TutorialProgress::OpenedFrom() const
{
    return _data->tutorialOpenFrom();
}

bool TutorialProgress::StartedFromSettings() const
{
    return _data->StartedFromSettings();
}

} // namespace shell
