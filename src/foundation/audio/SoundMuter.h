#pragma once

#include "engine/services/IAudio.h"

#include <vector>

namespace foundation
{

/// Silences a set of voices at once.
struct SoundMuter
{
    static void Mute(const std::vector<engine::IAudioSource*>& sources)
    {
        for (auto* source : sources)
            source->Stop();
    }
};

} // namespace foundation
