#include "bridge/core/Logger.h"

#include <utility>

namespace bridge
{

namespace
{
constexpr std::string_view Tag = "[bridge] ";
}

Logger::Logger(Console console) : _console(std::move(console)) {}

void Logger::Debug(std::string_view text) const
{
    Log(std::string(Tag).append(text));
}

void Logger::Error(std::string_view text) const
{
    Log(std::string(Tag).append("ERROR: ").append(text));
}

void Logger::Log(std::string_view message) const
{
    _console(message);
}

} // namespace bridge
