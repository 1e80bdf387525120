#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support
{

/// Keeps every line of the engine log, so a test can check what was said and that nothing went wrong.
class RecordingLogSink final : public engine::ILogSink
{
public:
    struct Line
    {
        engine::LogLevel level;
        std::string text;
    };

    void Write(engine::LogLevel level, std::string_view line) override { lines.push_back({level, std::string(line)}); }

    [[nodiscard]] int Count(engine::LogLevel level) const
    {
        return static_cast<int>(std::ranges::count(lines, level, &Line::level));
    }

    std::vector<Line> lines;
};

} // namespace support
