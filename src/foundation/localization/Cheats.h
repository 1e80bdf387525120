#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace foundation
{

/// Debug switches; this build has none.
struct CheatManager
{
    [[nodiscard]] static constexpr bool CheatsEnabled() { return false; }
};

/// Holds debug controls under its node, which it switches off as soon as it exists, so they never show.
class CheatContainer final : public engine::Component
{
public:
    using Component::Component;

protected:
    void OnCreate() override { GetNode().SetActive(false); }
};

} // namespace foundation
