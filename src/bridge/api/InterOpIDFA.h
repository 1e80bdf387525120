#pragma once

#include "bridge/core/InterOpApi.h"
#include "engine/core/Event.h"

namespace bridge
{

struct ShowConsistentPopupEventArgs
{
    Text PopupType;
    /// Tells the plug-in that the consent screens are done.
    std::function<void()> Completion;
};

/// The plug-in's request to show the tracking-consent screens.
class InterOpIDFA final : public InterOpApi
{
public:
    explicit InterOpIDFA(InterOpCore& interOp);

    engine::Event<const ShowConsistentPopupEventArgs&> OnShowConsistentPopup;

private:
    void RegisterShowConsistentPopupHandler();
};

} // namespace bridge
