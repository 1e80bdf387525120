#pragma once

#include "engine/services/IFiles.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace foundation
{

/// A type the serializer can keep: it names itself with a fixed tag and maps to and from JSON.
template <typename T>
concept Serializable = requires(const nlohmann::json& json, const T& value) {
    {
        T::TypeTag
    } -> std::convertible_to<std::string_view>;
    {
        json.get<T>()
    } -> std::same_as<T>;
    {
        nlohmann::json(value)
    };
};

/// Keeps whole objects as typed binary documents: the type's tag and its JSON form, encoded as CBOR. Reading
/// builds only the type the caller asks for; a document of another type, or damaged, is a failure. Files
/// are written beside their place and renamed, so a failed write leaves the old file whole.
class Serializer
{
public:
    explicit Serializer(engine::IFiles& files) : _files(files) {}

    template <Serializable T>
    static std::vector<std::uint8_t> Encode(const T& value)
    {
        return nlohmann::json::to_cbor(nlohmann::json{{"type", T::TypeTag}, {"value", value}});
    }

    /// Nothing for bytes that are not a document of type T.
    template <Serializable T>
    static std::optional<T> Decode(const std::vector<std::uint8_t>& bytes)
    {
        const auto document = nlohmann::json::from_cbor(bytes, true, false);
        if (!document.is_object() || !document.contains("type") || document["type"] != T::TypeTag ||
            !document.contains("value"))
            return std::nullopt;
        try
        {
            return document["value"].get<T>();
        }
        catch (const nlohmann::json::exception&)
        {
            return std::nullopt;
        }
    }

    template <Serializable T>
    static void Serialize(std::ostream& stream, const T& value)
    {
        const auto bytes = Encode(value);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    /// False when the object could not be written.
    template <Serializable T>
    bool Serialize(const std::filesystem::path& path, const T& value)
    {
        return _files.Write(path, Encode(value));
    }

    /// Reads the stream from its start; nothing when it holds no document of type T.
    template <Serializable T>
    static std::optional<T> Deserialize(std::istream& stream)
    {
        stream.clear();
        stream.seekg(0);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                              std::istreambuf_iterator<char>());
        return Decode<T>(bytes);
    }

    /// The default when the file is missing or holds no document of type T.
    template <Serializable T>
    T Deserialize(const std::filesystem::path& path, T defaultValue) const
    {
        const auto bytes = _files.Read(path);
        if (!bytes)
            return defaultValue;
        auto value = Decode<T>(*bytes);
        return value ? std::move(*value) : std::move(defaultValue);
    }

private:
    engine::IFiles& _files;
};

} // namespace foundation
