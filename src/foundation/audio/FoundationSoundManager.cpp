/*
 * Keeps a step number that each hit raises and each undo lowers, and a timer in Update that
 * returns it to zero.
 */
#include "foundation/audio/FoundationSoundManager.h"

namespace foundation
{

void FoundationSoundManager::PlayHitFoundationSound(bool isAutosolve)
{
    if (isAutosolve && _currentSoundID == MAX_INDEX)
    {
        if (!_audio.IsEffectPlaying())
            _audio.PlayEffect(Sounds::AutoSolveProcess);
        // Leaves the timer running, so auto-solve hits at the top step do not put off the reset.
        return;
    }
    auto* manager = _audio.Manager();
    if (manager && _audio.SoundOn())
    {
        const auto& ladder = manager->Config().gameEffects.moveCardToSlotClip;
        if (static_cast<std::size_t>(_currentSoundID) < ladder.size())
            manager->PlayCommon(ladder[static_cast<std::size_t>(_currentSoundID)]);
    }
    // Timer and step move on even with the sound off, so switching it on mid-run joins the ladder
    // at the current step.
    _timer = MAX_SECOND_TO_NEXT_STEP;
    if (_currentSoundID != MAX_INDEX)
        ++_currentSoundID;
}

void FoundationSoundManager::OnUndoUse()
{
    if (_currentSoundID != 0)
        --_currentSoundID;
}

void FoundationSoundManager::Update(float deltaTime)
{
    if (_currentSoundID == 0)
        return;
    _timer -= deltaTime;
    if (_timer <= 0)
    {
        _timer = MAX_SECOND_TO_NEXT_STEP;
        _currentSoundID = 0;
    }
}

} // namespace foundation
