#pragma once

// The records of finished games that wait for the backend, and the bodies that carry them.

#include "bridge/core/Record.h"
#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend
{

/// A finished random, winning or predefined game.
struct LevelsRequestItem
{
    std::string objectId;    // a fresh GUID: the backend knows the record by it
    std::int32_t dealId = 0; // the seed
    std::int32_t time = 0;   // whole seconds of play
    std::string completedAt; // local time, "yyyy-MM-ddTHH:mm:ss"
    bool isCompleted = false;

    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("objectId", &LevelsRequestItem::objectId),
                          bridge::Field("dealId", &LevelsRequestItem::dealId),
                          bridge::Field("time", &LevelsRequestItem::time),
                          bridge::Field("completedAt", &LevelsRequestItem::completedAt),
                          bridge::Field("isCompleted", &LevelsRequestItem::isCompleted)};
    }

    [[nodiscard]] const std::string& key() const { return objectId; }
    void Save(foundation::BinaryWriter& writer) const;
    static LevelsRequestItem Read(foundation::BinaryReader& reader);
    /// The fewest bytes a record takes in the file.
    static constexpr std::size_t MinBytes = 1 + 1 + 4 + 4 + 1 + 1;
};

/// A finished daily game, with the day it belongs to.
struct DailyRequestItem
{
    std::string objectId;
    std::int32_t dealId = 0;
    std::int32_t time = 0;
    std::string completedAt;
    bool isCompleted = false;
    std::string configId; // the daily entry's id, "-1" for a day the backend did not list
    std::string date;     // "yyyy-MM-dd"

    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("objectId", &DailyRequestItem::objectId),
                          bridge::Field("dealId", &DailyRequestItem::dealId),
                          bridge::Field("time", &DailyRequestItem::time),
                          bridge::Field("completedAt", &DailyRequestItem::completedAt),
                          bridge::Field("isCompleted", &DailyRequestItem::isCompleted),
                          bridge::Field("configId", &DailyRequestItem::configId),
                          bridge::Field("date", &DailyRequestItem::date)};
    }

    [[nodiscard]] const std::string& key() const { return objectId; }
    void Save(foundation::BinaryWriter& writer) const;
    static DailyRequestItem Read(foundation::BinaryReader& reader);
    static constexpr std::size_t MinBytes = LevelsRequestItem::MinBytes + 2;
};

template <typename Item>
struct CompletionsRequest
{
    std::optional<std::vector<Item>> completions;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("completions", &CompletionsRequest::completions)};
    }
};

using LevelsRequest = CompletionsRequest<LevelsRequestItem>;
using DailyRequest = CompletionsRequest<DailyRequestItem>;

struct ObjectResponseValidationErrorField
{
    bridge::Text name;
    bridge::Text errors;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("name", &ObjectResponseValidationErrorField::name),
                          bridge::Field("errors", &ObjectResponseValidationErrorField::errors)};
    }
};

struct ObjectResponseValidationErrors
{
    bridge::Text objectId;
    std::optional<std::vector<ObjectResponseValidationErrorField>> fields;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("objectId", &ObjectResponseValidationErrors::objectId),
                          bridge::Field("fields", &ObjectResponseValidationErrors::fields)};
    }
};

struct ObjectResponseData
{
    std::optional<std::vector<ObjectResponseValidationErrors>> validationErrors;
    std::optional<std::vector<std::string>> validObjects;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("validationErrors", &ObjectResponseData::validationErrors),
                          bridge::Field("validObjects", &ObjectResponseData::validObjects)};
    }
};

struct ObjectResponseError
{
    static constexpr auto Fields() { return std::tuple{}; }
};

/// The backend's answer to an upload: the ids it accepted.
struct ObjectsResponse
{
    std::optional<ObjectResponseData> data;
    std::optional<ObjectResponseError> error;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("data", &ObjectsResponse::data),
                          bridge::Field("error", &ObjectsResponse::error)};
    }

    /// The accepted ids; none for a reply without data or without the list.
    [[nodiscard]] std::vector<std::string> GetValidations() const
    {
        return data && data->validObjects ? *data->validObjects : std::vector<std::string>{};
    }
};

} // namespace backend
