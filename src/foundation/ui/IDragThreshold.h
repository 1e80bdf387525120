#pragma once

namespace foundation
{

/// How far in screen pixels a press must travel to count as a drag; the input manager implements it.
class IDragThreshold
{
public:
    virtual ~IDragThreshold() = default;
    [[nodiscard]] virtual float DragThreshold() const = 0;
};

} // namespace foundation
