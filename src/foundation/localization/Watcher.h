#pragma once

#include <string_view>

namespace foundation
{

/// A marker around a stretch of code, named by a tag; making and ending it does nothing.
class Watcher
{
public:
    explicit Watcher(std::string_view tag) {}
};

} // namespace foundation
