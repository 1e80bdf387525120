#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine
{

/// A picture stretched over the node's rectangle, or drawn in nine slices whose corners keep the size of
/// the picture's border. Without a picture it fills the rectangle with its colour.
class Image final : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Sliced,
    };

    explicit Image(Node& node, std::shared_ptr<const Sprite> sprite = nullptr);

    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    [[nodiscard]] Type GetType() const { return _type; }
    void SetType(Type type);
    /// Keeps the picture's shape inside the rectangle (simple pictures).
    void SetPreserveAspect(bool value);
    /// Sizes the rectangle to the picture's own size.
    void SetNativeSize();

    void Paint(Painter& painter) override;
    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;

private:
    void PaintSimple(Painter& painter, glm::vec4 color) const;
    void PaintSliced(Painter& painter, glm::vec4 color) const;

    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
};

} // namespace engine
