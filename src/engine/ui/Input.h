#pragma once

#include "engine/services/InputState.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine
{

/// The touches of this frame, for code that reads them directly rather than through the event system.
/// The engine hands it each frame's input first thing in the frame.
class Input
{
public:
    /// The engine's entry point, once a frame, before anything reads it.
    void BeginFrame(InputState state);

    /// With multi-touch off (the game's setting) only the first finger is seen.
    void SetMultiTouch(bool enabled) { _multiTouch = enabled; }
    [[nodiscard]] bool MultiTouch() const { return _multiTouch; }

    [[nodiscard]] std::span<const Touch> Touches() const;
    [[nodiscard]] std::size_t TouchCount() const { return Touches().size(); }
    [[nodiscard]] const Touch& GetTouch(std::size_t index) const { return Touches()[index]; }
    /// The first touch, if a finger is down or has just been lifted.
    [[nodiscard]] std::optional<Touch> Primary() const;
    [[nodiscard]] bool PrimaryPressedThisFrame() const;
    [[nodiscard]] bool PrimaryReleasedThisFrame() const;

    [[nodiscard]] bool BackReleased() const { return _state.backReleased; }
    [[nodiscard]] float Wheel() const { return _state.wheel; }
    [[nodiscard]] std::string_view TypedText() const { return _state.typedText; }
    [[nodiscard]] bool Backspace() const { return _state.backspace; }
    [[nodiscard]] bool Enter() const { return _state.enter; }
    [[nodiscard]] const InputState& State() const { return _state; }

private:
    InputState _state;
    bool _multiTouch = true;
};

} // namespace engine
