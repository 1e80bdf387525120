#pragma once

namespace foundation
{

/// Whether a popup window or an overlay view is open; the window and overlay managers implement it.
class IOpenScreens
{
public:
    virtual ~IOpenScreens() = default;
    [[nodiscard]] virtual bool AnyWindowOpen() const = 0;
    [[nodiscard]] virtual bool OverlayShown() const = 0;
};

} // namespace foundation
