#pragma once

#include "engine/core/Log.h"
#include "engine/services/IAudio.h"

#include <filesystem>
#include <thread>

namespace platform::desktop
{

/// Sound through SDL_mixer. Each source has a block of mixer channels of its own: one for its clip and a few
/// for overlapping one-shot plays. Without an audio device it says so once and stays silent. Clips may be
/// loaded on a worker thread. Sources and clips must go before it does.
class MixerAudio final : public engine::IAudio
{
public:
    MixerAudio(std::filesystem::path assets, engine::Log& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    [[nodiscard]] std::shared_ptr<engine::IAudioClip> LoadClip(const std::string& name) override;
    [[nodiscard]] std::unique_ptr<engine::IAudioSource> CreateSource() override;
    [[nodiscard]] bool HasDevice() const { return _open; }

private:
    [[nodiscard]] std::shared_ptr<engine::IAudioClip> Decode(const std::string& name) const;

    std::filesystem::path _assets;
    std::thread::id _mainThread = std::this_thread::get_id();
    bool _open;
    int _channels = 0;
};

} // namespace platform::desktop
