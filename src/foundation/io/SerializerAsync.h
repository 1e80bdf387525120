#pragma once

#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "foundation/io/Serializer.h"

namespace foundation
{

/// The serializer's operations on a worker thread, completed on the main thread. A stream must not be shared
/// between calls that run at the same time.
class SerializerAsync
{
public:
    SerializerAsync(engine::IFiles& files, engine::Tasks& tasks) : _serializer(files), _tasks(tasks) {}

    /// A failure is swallowed.
    template <Serializable T>
    engine::Task<> Serialize(std::ostream& stream, T value)
    {
        co_await _tasks.RunOnWorker([&stream, value] {
            try
            {
                Serializer::Serialize(stream, value);
            }
            catch (const std::exception&)
            {
            }
        });
    }

    template <Serializable T>
    engine::Task<bool> Serialize(std::filesystem::path path, T value)
    {
        co_return co_await _tasks.RunOnWorker([this, path, value] { return _serializer.Serialize(path, value); });
    }

    /// Nothing on any failure.
    template <Serializable T>
    engine::Task<std::optional<T>> Deserialize(std::istream& stream)
    {
        co_return co_await _tasks.RunOnWorker([&stream] { return Serializer::Deserialize<T>(stream); });
    }

    template <Serializable T>
    engine::Task<T> Deserialize(std::filesystem::path path, T defaultValue)
    {
        co_return co_await _tasks.RunOnWorker(
            [this, path, defaultValue] { return _serializer.Deserialize(path, defaultValue); });
    }

private:
    Serializer _serializer;
    engine::Tasks& _tasks;
};

} // namespace foundation
