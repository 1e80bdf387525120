#pragma once

#include "engine/core/Log.h"

#include <optional>
#include <string>

namespace app
{

/// Passes the log on and keeps its first error, which the monkey counts as a broken check.
class ErrorWatch final : public engine::ILogSink
{
public:
    explicit ErrorWatch(engine::ILogSink& next) : _next(next) {}

    void Write(engine::LogLevel level, std::string_view line) override
    {
        if (level == engine::LogLevel::Error && !_first)
            _first = std::string(line);
        _next.Write(level, line);
    }

    /// The first error since the last `Forget`.
    [[nodiscard]] const std::optional<std::string>& First() const { return _first; }
    void Forget() { _first.reset(); }

private:
    engine::ILogSink& _next;
    std::optional<std::string> _first;
};

} // namespace app
