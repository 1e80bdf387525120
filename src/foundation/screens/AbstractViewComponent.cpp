#include "foundation/screens/AbstractViewComponent.h"

namespace foundation
{

// The base forms are coroutines that end within the call, so a failure in a hook lands in the task.

engine::Task<> AbstractViewComponent::Show()
{
    ShowFast();
    co_return;
}

engine::Task<> AbstractViewComponent::Hide()
{
    HideFast();
    co_return;
}

void AbstractViewComponent::ShowFast()
{
    OnBeginShow();
    OnEndShow();
}

void AbstractViewComponent::HideFast()
{
    OnBeginHide();
    OnEndHide();
}

} // namespace foundation
