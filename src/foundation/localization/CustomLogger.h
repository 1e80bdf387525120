/*
 * Passes text to the engine log at info, warning or error level. The plain methods, and through
 * them the formatting ones, all end in one private writer, which alone adds the context node's
 * name. The logger keeps no state but a reference to the log, so the log must outlive it.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace foundation
{

/// Forwards to the engine log at its levels; a context node is named after the message.
class CustomLogger
{
public:
    explicit CustomLogger(engine::Log& log) : _log(log) {}

    void Log(std::string_view message, const engine::Node* context = nullptr)
    {
        Write(engine::LogLevel::Info, message, context);
    }
    void LogWarning(std::string_view message, const engine::Node* context = nullptr)
    {
        Write(engine::LogLevel::Warning, message, context);
    }
    void LogError(std::string_view message, const engine::Node* context = nullptr)
    {
        Write(engine::LogLevel::Error, message, context);
    }
    void LogException(const std::exception& failure, const engine::Node* context = nullptr)
    {
        Write(engine::LogLevel::Error, failure.what(), context);
    }

    // The formatting variants take no context node, so their lines never carry a node name. The
    // finished text goes through the plain method of the same level.
    template <typename... Args>
    void LogFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    // With a context the name follows in brackets: "Missing sprite" on a node named "Board" is
    // written as "Missing sprite (Board)". A null context leaves the message as it is.
    void Write(engine::LogLevel level, std::string_view message, const engine::Node* context)
    {
        _log.Write(level, context ? fmt::format("{} ({})", message, context->Name()) : std::string(message));
    }

    engine::Log& _log;
};

} // namespace foundation
