#pragma once

#include "foundation/audio/AudioProvider.h"

namespace foundation
{

/// The rising ladder of clips as cards reach the foundations: each hit plays the next step up to the tenth,
/// which repeats; ten seconds without a hit start the ladder again.
class FoundationSoundManager
{
public:
    static constexpr float MAX_SECOND_TO_NEXT_STEP = 10.0F;
    static constexpr int MAX_INDEX = 9;

    explicit FoundationSoundManager(AudioProvider& audio) : _audio(audio) {}

    void Initialize() { _currentSoundID = 0; }
    /// During auto-solve the top step gives way to the auto-solve clip whenever the effects voice is free.
    void PlayHitFoundationSound(bool isAutosolve);
    void OnUndoUse();
    void ResetAutosolveSound() { _currentSoundID = 0; }
    /// The per-frame hook.
    void Update(float deltaTime);

    [[nodiscard]] int CurrentSoundID() const { return _currentSoundID; }

private:
    AudioProvider& _audio;
    float _timer = 0;
    int _currentSoundID = 0;
};

} // namespace foundation
