#pragma once

#include "engine/core/FrameTime.h"
#include "engine/scene/Component.h"
#include "foundation/audio/FoundationSoundManager.h"

namespace shell
{

/// Turns the foundation ladder's clock every frame, so that a pause between hits starts it again.
class FoundationSoundClock final : public engine::Component
{
public:
    FoundationSoundClock(engine::Node& node, foundation::FoundationSoundManager& sound) : Component(node), _sound(sound)
    {
    }

protected:
    void Start() override { _sound.Initialize(); }
    void Update(const engine::FrameTime& time) override { _sound.Update(time.delta); }

private:
    foundation::FoundationSoundManager& _sound;
};

} // namespace shell
