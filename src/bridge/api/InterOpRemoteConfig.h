#pragma once

#include "bridge/core/InterOpApi.h"
#include "engine/core/Event.h"

namespace bridge
{

struct UpdateEventArgs
{
    /// The whole remote configuration; absent when the update carried none.
    std::optional<AnyMap> Variables;
};

/// The remote configuration that the plug-in pushes to the game.
class InterOpRemoteConfig final : public InterOpApi
{
public:
    explicit InterOpRemoteConfig(InterOpCore& interOp);

    engine::Event<const UpdateEventArgs&> OnUpdate;

private:
    void RegisterUpdateHandler();
};

} // namespace bridge
