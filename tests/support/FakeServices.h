#pragma once

#include "engine/services/EngineServices.h"
#include "engine/services/IAudio.h"
#include "engine/services/IClipboard.h"
#include "engine/services/IEventSource.h"
#include "engine/services/IFiles.h"
#include "engine/services/IHttp.h"
#include "engine/services/IJavaBridge.h"
#include "engine/services/INotifications.h"
#include "engine/services/IPreferences.h"
#include "engine/services/IReachability.h"
#include "engine/services/IScreen.h"
#include "engine/services/IVibration.h"
#include "support/FakeTextRasterizer.h"
#include "support/ManualClock.h"
#include "support/RecordingRenderer.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <variant>

namespace support
{

/// The frame's events as a test queues them.
class QueuedEvents final : public engine::IEventSource
{
public:
    [[nodiscard]] engine::PlatformEvents Poll() override;

    std::deque<engine::PlatformEvents> queue; // one a frame; an empty queue gives no events
    std::function<void()> onPoll;             // to see when in the frame the events are read
};

/// Files in memory, keyed by their relative path. Its operations take calls from any thread, as the platform's
/// do (the engine writes behind the frame); a test looks at `files` directly only while nothing writes.
class MemoryFiles final : public engine::IFiles
{
public:
    [[nodiscard]] std::filesystem::path DataFolder() const override { return "/memory"; }
    [[nodiscard]] bool Writable() const override { return true; }
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path) const override;
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const override;
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const override;
    bool Remove(const std::filesystem::path& path) override;
    void CreateDirectory(const std::filesystem::path& path) override;
    [[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;

    std::map<std::filesystem::path, std::vector<std::uint8_t>> files;
    std::set<std::filesystem::path> folders;

private:
    mutable std::mutex _mutex;
};

/// Preferences in memory that count their flushes.
class MemoryPreferences final : public engine::IPreferences
{
public:
    [[nodiscard]] bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    [[nodiscard]] std::optional<int> GetInt(std::string_view key) const override;
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void Flush(engine::IFiles& files) override;

    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    int flushes = 0;
    engine::IFiles* flushedTo = nullptr; // the files of the last flush
    int dirtyFlushes = 0;                // flushes that had something to write
    std::function<void()> onFlush;

private:
    void Set(std::string_view key, std::variant<int, std::string> value);
    bool _dirty = false;
};

/// HTTP that answers what the test tells it, on the next poll.
class FakeHttp final : public engine::IHttp
{
public:
    void Send(engine::HttpRequest request, Completion completion) override;
    void Poll() override;
    [[nodiscard]] int Pending() const override { return static_cast<int>(_waiting.size()); }

    std::vector<engine::HttpRequest> sent;
    std::function<engine::HttpResponse(const engine::HttpRequest&)> answer; // none: requests stay out
    std::function<void()> onPoll;

private:
    std::vector<std::pair<engine::HttpRequest, Completion>> _waiting;
};

class FixedReachability final : public engine::IReachability
{
public:
    [[nodiscard]] engine::Reachability Current() const override { return reachability; }
    engine::Reachability reachability = engine::Reachability::ViaLocalNetwork;
};

/// Audio that remembers what was played.
class RecordingAudio final : public engine::IAudio
{
public:
    [[nodiscard]] std::shared_ptr<engine::IAudioClip> LoadClip(const std::string& name) override;
    [[nodiscard]] std::unique_ptr<engine::IAudioSource> CreateSource() override;

    std::vector<std::string> played; // clip names, in order, one-shots included
};

class RecordingVibration final : public engine::IVibration
{
public:
    [[nodiscard]] bool HasVibrator() const override { return true; }
    void Vibrate(std::chrono::milliseconds duration) override { pulses.push_back(duration); }
    void VibrateDefault() override { pulses.push_back(std::chrono::milliseconds(-1)); }
    void VibratePattern(const std::vector<std::chrono::milliseconds>& pattern, int) override
    {
        patterns.push_back(pattern);
    }
    void Cancel() override { ++cancels; }

    std::vector<std::chrono::milliseconds> pulses;
    std::vector<std::vector<std::chrono::milliseconds>> patterns;
    int cancels = 0;
};

/// Reminders kept in a table; `Update` raises `Received` for the due ones as a device would.
class RecordingNotifications final : public engine::INotifications
{
public:
    void CreateChannel(const engine::NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const engine::Notification& notification) override;
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }
    void CancelAllShown() override { ++shownCleared; }
    [[nodiscard]] engine::Event<int>& Received() override { return _received; }
    void Update(engine::DateTime now) override;

    std::vector<engine::NotificationChannel> channels;
    std::map<int, engine::Notification> scheduled;
    std::vector<int> shown;
    int shownCleared = 0;

private:
    engine::Event<int> _received;
};

/// A Java bridge that knows no class.
class NoJava final : public engine::IJavaBridge
{
public:
    [[nodiscard]] std::unique_ptr<engine::IJavaObject> Create(const std::string& className) override;
};

class FakeScreen final : public engine::IScreen, public engine::IClipboard
{
public:
    [[nodiscard]] glm::ivec2 Size() const override { return size; }
    [[nodiscard]] engine::PixelRect SafeArea() const override { return safeArea; }
    [[nodiscard]] float Dpi() const override { return 400; }
    [[nodiscard]] std::string Text() const override { return clipboard; }
    void SetText(const std::string& text) override { clipboard = text; }

    glm::ivec2 size{1080, 1920};
    engine::PixelRect safeArea{0, 0, 1080, 1920};
    std::string clipboard;
};

/// Every service an engine needs, faked, for tests and benchmarks of the whole engine.
struct FakeServices
{
    [[nodiscard]] engine::EngineServices Services();

    QueuedEvents events;
    RecordingRenderer renderer;
    FakeTextRasterizer text;
    ManualClock clock;
    MemoryPreferences preferences;
    MemoryFiles files;
    FakeHttp http;
    FixedReachability reachability;
    RecordingAudio audio;
    RecordingVibration vibration;
    RecordingNotifications notifications;
    NoJava java;
    FakeScreen screen;
};

} // namespace support
