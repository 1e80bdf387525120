#pragma once

#include "engine/core/Log.h"
#include "foundation/io/LoadingBinary.h"

#include <filesystem>
#include <string_view>
#include <utility>

namespace foundation
{

/// One value kept in a file of the folder "FileValues" under the data folder. The value is loaded when
/// the object is made: the most derived kind calls `Initialize` at the end of its constructor, so the
/// load already reads with that kind's format.
template <typename T>
class FileValue
{
public:
    static constexpr std::string_view VALUES_FOLDER_NAME = "FileValues";

    virtual ~FileValue() = default;
    FileValue(const FileValue&) = delete;
    FileValue& operator=(const FileValue&) = delete;

    [[nodiscard]] const std::filesystem::path& Key() const { return _key; }
    /// The held value; owners of a collection change it in place and then call `Save`.
    [[nodiscard]] T& Value() { return _value; }
    [[nodiscard]] const T& Value() const { return _value; }
    [[nodiscard]] bool Exists() const { return _binary.Exists(_key); }

    /// Makes sure the folder exists. A failure is logged and the game goes on: the value then lives in
    /// memory and its saves answer false.
    void CheckStorageFolder() { _binary.CreateDirectoryLogged(std::filesystem::path(VALUES_FOLDER_NAME), _log); }

    virtual void Save() = 0;
    virtual T Load(T defaultValue) = 0;

protected:
    FileValue(LoadingBinary& binary, engine::Log& log, std::string_view key)
        : _binary(binary), _log(log), _key(std::filesystem::path(VALUES_FOLDER_NAME) / key)
    {
    }

    /// The construction's load; runs once, from the most derived constructor.
    void Initialize(T defaultValue, bool autoSave)
    {
        CheckStorageFolder();
        if (Exists())
            _value = Load(std::move(defaultValue));
        else
        {
            _value = std::move(defaultValue);
            if (autoSave)
                Save();
        }
    }

    LoadingBinary& Binary() { return _binary; }

private:
    LoadingBinary& _binary;
    engine::Log& _log;
    std::filesystem::path _key;
    T _value{};
};

/// A file value written whole through `LoadingBinary` in a binary format of its kind.
template <typename T>
class FileBinaryValue : public FileValue<T>
{
public:
    /// Writes the whole file beside the old one; a failed save leaves the old file as it was.
    void Save() override
    {
        this->Binary().SaveBinary(this->Key(), [this](BinaryWriter& writer) { Save(writer); });
    }

    virtual void Save(BinaryWriter& writer) = 0;

protected:
    using FileValue<T>::FileValue;
};

} // namespace foundation
