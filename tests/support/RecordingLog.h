#pragma once

#include "engine/core/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support
{

/// An engine log that keeps its lines, so a test can ask what was logged.
class RecordingLog : public engine::ILogSink
{
public:
    void Write(engine::LogLevel level, std::string_view line) override { lines.emplace_back(level, line); }

    [[nodiscard]] int Count(engine::LogLevel level) const
    {
        int count = 0;
        for (const auto& [lineLevel, text] : lines)
            count += lineLevel == level ? 1 : 0;
        return count;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::Log log{*this};
};

} // namespace testing_support
