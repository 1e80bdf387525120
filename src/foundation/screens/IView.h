#pragma once

#include "engine/async/Task.h"

namespace foundation
{

/// Something that shows and hides, animated or at once.
class IView
{
public:
    virtual ~IView() = default;
    virtual engine::Task<> Show() = 0;
    virtual engine::Task<> Hide() = 0;
    virtual void ShowFast() = 0;
};

} // namespace foundation
