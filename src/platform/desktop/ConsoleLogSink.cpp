/*
 * Writes engine log entries to a C stream, each with a prefix for its level.
 */
#include "platform/desktop/ConsoleLogSink.h"

namespace platform::desktop
{

namespace
{

const char* Prefix(engine::LogLevel level)
{
    switch (level)
    {
    case engine::LogLevel::Debug: return "debug: ";
    case engine::LogLevel::Info: return "";
    case engine::LogLevel::Warning: return "warning: ";
    case engine::LogLevel::Error: return "error: ";
    }
    return "";
}

} // namespace

void ConsoleLogSink::Write(engine::LogLevel level, std::string_view line)
{
    if (level < _minimum)
        return;
    fmt::print(_stream, "quorendil: {}{}\n", Prefix(level), line);
    // Flushing after every entry keeps the last lines from being lost in the buffer if the program
    // ends abruptly.
    std::fflush(_stream);
}

} // namespace platform::desktop
