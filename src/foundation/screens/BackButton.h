#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Input.h"

namespace foundation
{

/// Turns a release of the back key into one `OnBack`, unless stoppers hold it: transitions raise and lower
/// the count of stoppers around themselves. It lives on a node kept across scene loads.
class BackButton final : public engine::Component
{
public:
    BackButton(engine::Node& node, const engine::Input& input) : Component(node), _input(input) {}

    engine::Event<> OnBack;

    void Disable() { ++_stoppers; }
    /// Never below zero.
    void Enable()
    {
        if (_stoppers > 0)
            --_stoppers;
    }
    void EnableAndClear() { _stoppers = 0; }
    [[nodiscard]] int Stoppers() const { return _stoppers; }

protected:
    void Update(const engine::FrameTime&) override
    {
        if (_input.BackReleased() && _stoppers <= 0)
            OnBack.Raise();
    }

private:
    const engine::Input& _input;
    int _stoppers = 0;
};

} // namespace foundation
