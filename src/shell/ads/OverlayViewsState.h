#pragma once

#include "bridge/nativeviews/NativeViewsManager.h"
#include "shell/windows/IOverlayViews.h"

namespace shell
{

/// Whether an overlay view is up, for the window and view managers' back key.
class OverlayViewsState final : public IOverlayViews
{
public:
    explicit OverlayViewsState(const bridge::NativeViewsManager& nativeViews) : _nativeViews(nativeViews) {}

    [[nodiscard]] bool NowActive() const override { return _nativeViews.NowActive(); }

private:
    const bridge::NativeViewsManager& _nativeViews;
};

} // namespace shell
