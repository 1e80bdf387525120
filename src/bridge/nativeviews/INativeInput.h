#pragma once

namespace bridge
{

/// The app's touch lock, as an overlay view needs it: touches reach a shown overlay view even while the
/// lock is held. The input manager implements it.
class INativeInput
{
public:
    virtual ~INativeInput() = default;
    virtual void SetNativeInteractable(bool interactable) = 0;
};

} // namespace bridge
