/*
 * Collects log lines from any thread into one list, in order of arrival, and answers questions
 * about them. Engine messages come through the log member, which writes back into this object, and
 * console text comes through the callable from Console. Writing, reading and clearing share one
 * mutex, and readers return copies, so results stay valid while other threads write.
 */
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace support
{

/// An engine log and a console that keep their lines, so that a test can read what was said.
class RecordingLog final : public engine::ILogSink
{
public:
    void Write(engine::LogLevel level, std::string_view line) override
    {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, std::string(line));
    }

    /// The bridge's console: its lines are kept as debug lines.
    [[nodiscard]] auto Console()
    {
        // The callable holds a plain pointer to this object and must not outlive it.
        return [this](std::string_view line) { Write(engine::LogLevel::Debug, line); };
    }

    [[nodiscard]] std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
    [[nodiscard]] std::vector<std::string> Lines(engine::LogLevel level) const
    {
        const std::scoped_lock lock(_mutex);
        std::vector<std::string> lines;
        for (const auto& [lineLevel, line] : _lines)
            if (lineLevel == level)
                lines.push_back(line);
        return lines;
    }
    // Searches for a substring in lines of every level; an empty text matches as soon as one line
    // exists.
    [[nodiscard]] bool Contains(std::string_view text) const
    {
        const std::scoped_lock lock(_mutex);
        return std::ranges::any_of(_lines,
                                   [&](const auto& entry) { return entry.second.find(text) != std::string::npos; });
    }
    [[nodiscard]] std::string All() const
    {
        const std::scoped_lock lock(_mutex);
        std::string all;
        // Each line ends in a newline, the last one too: "a" and "b" give "a\nb\n".
        for (const auto& entry : _lines)
            all += entry.second + "\n";
        return all;
    }
    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _lines.clear();
    }

    engine::Log log{*this};

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

} // namespace support
