/*
 * Plays clips through SDL_mixer, or stays silent when no audio device opens. LoadClip turns a
 * sound file into a shared clip, and CreateSource gives each source its own block of mixer
 * channels. The mixer reads a clip's bytes while it plays, so sources hold shared pointers to
 * their clips and halt channels before letting go of them. Without a device, LoadClip returns null
 * and CreateSource hands out sources that only remember their volume.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform::desktop
{

namespace
{

constexpr int ChannelsPerSource = 8; // one for the source's clip, the rest for one-shot plays
constexpr int Frequency = 48000;

class MixerClip final : public engine::IAudioClip
{
public:
    explicit MixerClip(Mix_Chunk* chunk) : _chunk(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(_chunk); }
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;

    [[nodiscard]] float Length() const override
    {
        constexpr int bytesPerFrame = 2 * 2; // 16-bit stereo, as the mixer was opened
        // The loader has already converted the sound to the mixer's format, so bytes give time
        // directly: 192000 bytes at 48000 frames of 4 bytes last one second.
        return static_cast<float>(_chunk->alen) / (Frequency * bytesPerFrame);
    }
    [[nodiscard]] Mix_Chunk* Get() const { return _chunk; }

private:
    Mix_Chunk* _chunk;
};

/// The mixer's loader keeps the whole buffer of its conversion, several times the size of the sound once it
/// is resampled to stereo; a copy of just the sound keeps the memory to what is heard.
Mix_Chunk* Trimmed(Mix_Chunk* loaded)
{
    // Has to come from SDL's allocator, since `Mix_FreeChunk` will release it.
    auto* bytes = static_cast<Uint8*>(SDL_malloc(loaded->alen));
    auto* chunk = bytes ? Mix_QuickLoad_RAW(bytes, loaded->alen) : nullptr;
    if (!chunk)
    {
        // Without memory for the copy the larger original is still playable, so it is returned.
        // Freeing null is harmless.
        SDL_free(bytes);
        return loaded;
    }
    std::memcpy(bytes, loaded->abuf, loaded->alen);
    chunk->allocated = 1; // freeing the chunk frees its bytes
    chunk->volume = loaded->volume;
    // The original may go only now that its bytes and volume have been copied.
    Mix_FreeChunk(loaded);
    return chunk;
}

/// Channel `first` plays the clip; the group tagged `first` holds the one-shot channels after it.
class MixerSource final : public engine::IAudioSource
{
public:
    explicit MixerSource(int first) : _first(first) {}
    // Halts the channels before the members release their clips.
    ~MixerSource() override { Stop(); }
    MixerSource(const MixerSource&) = delete;
    MixerSource& operator=(const MixerSource&) = delete;

    void SetClip(std::shared_ptr<engine::IAudioClip> clip) override
    {
        // The mixer must stop reading the old clip before the assignment below, which may free it.
        Mix_HaltChannel(_first);
        // The cast is unchecked: clips given to this source must come from LoadClip.
        _clip = std::static_pointer_cast<MixerClip>(std::move(clip));
    }
    // Takes effect at the next start of the clip, not on one already playing.
    void SetLoop(bool loop) override { _loop = loop; }
    void Play() override
    {
        // SDL_mixer counts a paused channel as playing, so both hold only for a clip stopped
        // midway, which then continues. Otherwise the clip starts from the beginning, with -1
        // repeating it endlessly.
        if (_clip && Mix_Paused(_first) && Mix_Playing(_first))
            Mix_Resume(_first);
        else if (_clip)
            Mix_PlayChannel(_first, _clip->Get(), _loop ? -1 : 0);
    }
    // Pauses the clip's channel alone; one-shot sounds play on.
    void Pause() override { Mix_Pause(_first); }
    void Stop() override
    {
        Mix_HaltChannel(_first);
        // The group leaves out `_first` itself, which is why that channel is halted separately.
        Mix_HaltGroup(_first);
        _oneShots = {};
    }
    void PlayOneShot(const std::shared_ptr<engine::IAudioClip>& clip) override
    {
        if (!clip)
            return;
        int channel = Mix_GroupAvailable(_first);
        // With all one-shot channels busy, the sound that has played longest gives way to the new
        // one.
        if (channel < 0)
            channel = Mix_GroupOldest(_first);
        auto mixerClip = std::static_pointer_cast<MixerClip>(clip);
        Mix_PlayChannel(channel, mixerClip->Get(), 0);
        // Slots count from the channel after `_first`: with `_first` at 8, channel 10 uses slot 1.
        // The slot's previous clip is let go only after the channel has been given the new one.
        _oneShots[static_cast<std::size_t>(channel - _first - 1)] = std::move(mixerClip); // kept while it plays
    }
    void SetVolume(float volume) override
    {
        _volume = std::clamp(volume, 0.0f, 1.0f);
        // The volume applies to one-shots as well as the clip. SDL_mixer's scale ends at 128, so
        // 0.5 becomes 64.
        for (int channel = _first; channel < _first + ChannelsPerSource; ++channel)
            Mix_Volume(channel, static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
    }
    [[nodiscard]] float Volume() const override { return _volume; }
    [[nodiscard]] bool IsPlaying() const override { return Mix_Playing(_first) != 0 || BusyOneShots(); }

private:
    [[nodiscard]] bool BusyOneShots() const
    {
        for (int channel = _first + 1; channel < _first + ChannelsPerSource; ++channel)
            if (Mix_Playing(channel))
                return true;
        return false;
    }

    int _first;
    bool _loop = false;
    float _volume = 1;
    std::shared_ptr<MixerClip> _clip;
    std::array<std::shared_ptr<MixerClip>, ChannelsPerSource - 1> _oneShots;
};

/// Without a device: remembers what it is told and plays nothing.
class SilentSource final : public engine::IAudioSource
{
public:
    void SetClip(std::shared_ptr<engine::IAudioClip>) override {}
    void SetLoop(bool) override {}
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    void PlayOneShot(const std::shared_ptr<engine::IAudioClip>&) override {}
    void SetVolume(float volume) override { _volume = std::clamp(volume, 0.0f, 1.0f); }
    [[nodiscard]] float Volume() const override { return _volume; }
    [[nodiscard]] bool IsPlaying() const override { return false; }

private:
    float _volume = 1;
};

bool OpenDevice()
{
    // The format must agree with MixerClip::Length, which counts on 16-bit stereo at this
    // frequency.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, 1024) == 0;
}

} // namespace

MixerAudio::MixerAudio(std::filesystem::path assets, engine::Log& log) : _assets(std::move(assets)), _open(OpenDevice())
{
    if (!_open)
        log.Info("No sound: there is no audio device ({}).", SDL_GetError());
    else
        Mix_Init(MIX_INIT_OGG);
}

MixerAudio::~MixerAudio()
{
    if (!_open)
        return;
    // -1 halts all channels, so nothing is playing when the device closes.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<engine::IAudioClip> MixerAudio::LoadClip(const std::string& name)
{
    if (!_open)
        return nullptr;
    // When both files exist, the `.ogg` is taken.
    for (const char* extension : {".ogg", ".wav"})
        if (auto* chunk = Mix_LoadWAV((_assets / "Sounds" / (name + extension)).c_str()))
            return std::make_shared<MixerClip>(Trimmed(chunk));
    return nullptr;
}

std::unique_ptr<engine::IAudioSource> MixerAudio::CreateSource()
{
    if (!_open)
        return std::make_unique<SilentSource>();
    // With `_channels` at 8, the source gets channel 8 for its clip and channels 9 to 15, tagged
    // 8, for one-shots, and the mixer grows to 16 channels. They must be allocated before they can
    // be grouped.
    const int first = _channels;
    _channels += ChannelsPerSource;
    Mix_AllocateChannels(_channels);
    Mix_GroupChannels(first + 1, first + ChannelsPerSource - 1, first);
    return std::make_unique<MixerSource>(first);
}

} // namespace platform::desktop
