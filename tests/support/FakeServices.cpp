/*
 * Implements the in-memory services whose state tests fill beforehand and inspect afterwards. Work
 * that a platform would do over time advances only when Poll or Update is called, so the order of
 * results is repeatable. Hooks such as onPoll and onFlush let a test observe or step into that
 * moment.
 */
#include "support/FakeServices.h"

#include <algorithm>

namespace support
{

engine::PlatformEvents QueuedEvents::Poll()
{
    // The hook runs before the queue is looked at, so events it adds can be returned by this same
    // poll.
    if (onPoll)
        onPoll();
    if (queue.empty())
        return {};
    auto events = std::move(queue.front());
    queue.pop_front();
    return events;
}

std::optional<std::vector<std::uint8_t>> MemoryFiles::Read(const std::filesystem::path& path) const
{
    // The lock covers the lookup and the copy; the caller gets its own bytes. An empty file gives
    // an empty vector, a missing one gives nullopt.
    const std::scoped_lock lock(_mutex);
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryFiles::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const std::scoped_lock lock(_mutex);
    // Replaces the whole content or creates the file; its folder need not have been created.
    files[path].assign(bytes.begin(), bytes.end());
    return true;
}

bool MemoryFiles::Exists(const std::filesystem::path& path) const
{
    const std::scoped_lock lock(_mutex);
    return files.contains(path);
}

bool MemoryFiles::Remove(const std::filesystem::path& path)
{
    const std::scoped_lock lock(_mutex);
    return files.erase(path) > 0;
}

void MemoryFiles::CreateDirectory(const std::filesystem::path& path)
{
    const std::scoped_lock lock(_mutex);
    folders.insert(path);
}

bool MemoryFiles::DirectoryExists(const std::filesystem::path& path) const
{
    const std::scoped_lock lock(_mutex);
    // A folder counts as existing if it was created or directly holds a file. With only
    // "a/b/c.bin" stored, "a/b" exists but "a" does not.
    return folders.contains(path) ||
           std::ranges::any_of(files, [&](const auto& file) { return file.first.parent_path() == path; });
}

std::vector<std::filesystem::path> MemoryFiles::List(const std::filesystem::path& folder) const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::filesystem::path> listed;
    // Takes direct children only and puts the data folder in front: the key "saves/a.bin" is
    // listed as "/memory/saves/a.bin".
    for (const auto& [path, bytes] : files)
        if (path.parent_path() == folder)
            listed.push_back(DataFolder() / path);
    return listed;
}

std::optional<int> MemoryPreferences::GetInt(std::string_view key) const
{
    const auto found = values.find(key);
    // A value of the other type reads as absent.
    return found != values.end() && std::holds_alternative<int>(found->second)
               ? std::optional(std::get<int>(found->second))
               : std::nullopt;
}

std::optional<std::string> MemoryPreferences::GetString(std::string_view key) const
{
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<std::string>(found->second)
               ? std::optional(std::get<std::string>(found->second))
               : std::nullopt;
}

void MemoryPreferences::Set(std::string_view key, std::variant<int, std::string> value)
{
    values[std::string(key)] = std::move(value);
    // Set even when the value is the same as before.
    _dirty = true;
}

void MemoryPreferences::Flush(engine::IFiles& files)
{
    ++flushes;
    flushedTo = &files;
    // The exchange reads the flag and clears it in one step: one Set followed by two flushes gives
    // flushes 2 and dirtyFlushes 1. Nothing is written to the files.
    dirtyFlushes += std::exchange(_dirty, false) ? 1 : 0;
    if (onFlush)
        onFlush();
}

void FakeHttp::Send(engine::HttpRequest request, Completion completion)
{
    // Copied before the move on the next line, which would otherwise leave an emptied request in
    // the record.
    sent.push_back(request);
    _waiting.emplace_back(std::move(request), std::move(completion));
}

void FakeHttp::Poll()
{
    // Runs before the answer is tested, so the hook may install one for this poll.
    if (onPoll)
        onPoll();
    if (!answer)
        return;
    // A request sent by a completion lands in the fresh list and waits for the next Poll; adding
    // to the list being walked could invalidate the loop.
    auto waiting = std::exchange(_waiting, {}); // a completion may send again
    for (auto& [request, completion] : waiting)
        completion(answer(request));
}

namespace
{

class NamedClip final : public engine::IAudioClip
{
public:
    explicit NamedClip(std::string name) : name(std::move(name)) {}
    [[nodiscard]] float Length() const override { return 1; }
    std::string name;
};

class RecordingSource final : public engine::IAudioSource
{
public:
    // Sources write into the list owned by RecordingAudio, which must therefore outlive them.
    explicit RecordingSource(std::vector<std::string>& played) : _played(played) {}

    void SetClip(std::shared_ptr<engine::IAudioClip> clip) override { _clip = std::move(clip); }
    void SetLoop(bool) override {}
    void Play() override
    {
        // Without a clip nothing plays or is recorded. Playback does not run out by itself,
        // whatever Length says.
        _playing = _clip != nullptr;
        // The cast is unchecked and relies on the clip coming from RecordingAudio::LoadClip.
        if (_clip)
            _played.push_back(static_cast<const NamedClip&>(*_clip).name);
    }
    void Pause() override {}
    void Stop() override { _playing = false; }
    void PlayOneShot(const std::shared_ptr<engine::IAudioClip>& clip) override
    {
        // One-shots are recorded but leave IsPlaying as it was.
        if (clip)
            _played.push_back(static_cast<const NamedClip&>(*clip).name);
    }
    void SetVolume(float volume) override { _volume = volume; }
    [[nodiscard]] float Volume() const override { return _volume; }
    [[nodiscard]] bool IsPlaying() const override { return _playing; }

private:
    std::vector<std::string>& _played;
    std::shared_ptr<engine::IAudioClip> _clip;
    float _volume = 1;
    bool _playing = false;
};

} // namespace

std::shared_ptr<engine::IAudioClip> RecordingAudio::LoadClip(const std::string& name)
{
    return std::make_shared<NamedClip>(name);
}

std::unique_ptr<engine::IAudioSource> RecordingAudio::CreateSource()
{
    return std::make_unique<RecordingSource>(played);
}

void RecordingNotifications::Schedule(const engine::Notification& notification)
{
    // Scheduling an id again replaces its earlier notification.
    scheduled.insert_or_assign(notification.id, notification);
}

void RecordingNotifications::Update(engine::DateTime now)
{
    // Due ids are gathered first and raised after the loop, since a handler may schedule or cancel
    // and so change the map being walked. They go out in id order, not by time: 3 comes before 7
    // even if 7 was due earlier.
    std::vector<int> due;
    for (auto it = scheduled.begin(); it != scheduled.end();)
    {
        if (it->second.fireTime > now)
        {
            ++it;
            continue;
        }
        due.push_back(it->first);
        const auto repeat = it->second.repeatInterval;
        it->second.RepeatAfter(now);
        // Only a positive repeat interval keeps the entry; others are erased, so they fire once.
        it = repeat && repeat->count() > 0 ? std::next(it) : scheduled.erase(it);
    }
    for (const int id : due)
    {
        shown.push_back(id);
        _received.Raise(id);
    }
}

std::unique_ptr<engine::IJavaObject> NoJava::Create(const std::string& className)
{
    throw engine::JavaError("java.lang.ClassNotFoundException: " + className);
}

engine::EngineServices FakeServices::Services()
{
    // The screen is passed twice because FakeScreen is also the clipboard.
    return {events,       renderer, text,      clock,         preferences, files,  http,
            reachability, audio,    vibration, notifications, java,        screen, screen};
}

} // namespace support
