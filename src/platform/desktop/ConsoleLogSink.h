#pragma once

#include "engine/core/Log.h"

#include <cstdio>

namespace platform::desktop
{

/// The engine log on the standard error stream, one line an entry, from a minimum level up.
class ConsoleLogSink final : public engine::ILogSink
{
public:
    explicit ConsoleLogSink(engine::LogLevel minimum = engine::LogLevel::Info, std::FILE* stream = stderr)
        : _minimum(minimum), _stream(stream)
    {
    }

    void Write(engine::LogLevel level, std::string_view line) override;

private:
    engine::LogLevel _minimum;
    std::FILE* _stream;
};

} // namespace platform::desktop
