#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec4.hpp>

namespace engine
{

class Graphic;

/// A control that answers a click. Its target graphic shows the state at once: pressed while a finger is
/// on it, dimmed while it is not interactable (itself, or through a canvas group above it).
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler
{
public:
    struct Tints
    {
        glm::vec4 normal{1, 1, 1, 1};
        glm::vec4 pressed{0.85f, 0.85f, 0.85f, 1};
        glm::vec4 disabled{0.75f, 0.75f, 0.75f, 0.5f};
    };

    explicit Button(Node& node, Graphic* target = nullptr);

    /// Raised on a click while interactable.
    Event<> OnClick;

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable itself and through the canvas groups above it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool Pressed() const { return _pressed; }
    void SetTints(Tints tints);
    void SetTarget(Graphic* target);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void OnEnable() override { ShowState(); }
    /// Follows canvas groups that switch interactivity above it.
    void Update(const FrameTime&) override { ShowState(); }
    void OnDisable() override;

private:
    void ShowState();

    Handle<Graphic> _target;
    Tints _tints;
    bool _interactable = true;
    bool _pressed = false;
    bool _inside = false;
};

} // namespace engine
