#pragma once

namespace shell
{

/// Whether an overlay view of the plug-in's glue is on screen: it takes the back key before any window or view.
class IOverlayViews
{
public:
    virtual ~IOverlayViews() = default;
    [[nodiscard]] virtual bool NowActive() const = 0;
};

} // namespace shell
