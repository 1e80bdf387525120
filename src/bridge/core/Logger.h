#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bridge
{

/// The bridge library's own console lines, each behind the library's tag. Only the JSON failures go to
/// the engine's error log instead (see `JsonCodec`).
class Logger
{
public:
    using Console = std::function<void(std::string_view line)>;

    explicit Logger(Console console);

    void Debug(std::string_view text) const;
    void Error(std::string_view text) const;

private:
    void Log(std::string_view message) const;

    Console _console;
};

} // namespace bridge
