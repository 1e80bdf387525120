#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "foundation/screens/IView.h"

namespace foundation
{

/// The base of every screen. Showing runs `OnBeginShow` then `OnEndShow`, hiding `OnBeginHide` then
/// `OnEndHide`; the animated forms of the kinds put their animation between the two. A failure inside
/// `Show` or `Hide` arrives through the returned task, never at the call.
class AbstractViewComponent : public engine::Component, public IView
{
public:
    using Component::Component;

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    void ShowFast() override;
    void HideFast();

    /// The back button has reached this screen; the base ignores it.
    virtual void OnEscapeButton() {}

protected:
    virtual void OnBeginShow() {}
    virtual void OnEndShow() {}
    virtual void OnBeginHide() {}
    virtual void OnEndHide() {}
};

} // namespace foundation
