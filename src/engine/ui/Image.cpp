/*
 * Paints a sprite as one quad or as a grid of nine, in the node's local rectangle and with the
 * colour times the tint. Paint chooses between the two, and PaintSliced relies on that choice
 * because it uses the sprite without testing it.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>

namespace engine
{

Image::Image(Node& node, std::shared_ptr<const Sprite> sprite) : Graphic(node), _sprite(std::move(sprite)) {}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    if (_sprite == sprite)
        return;
    _sprite = std::move(sprite);
    MarkVisualChange();
}

void Image::SetType(Type type)
{
    _type = type;
    MarkVisualChange();
}

void Image::SetPreserveAspect(bool value)
{
    _preserveAspect = value;
    MarkVisualChange();
}

void Image::SetNativeSize()
{
    if (_sprite)
        Rect().SetSize(_sprite->size);
}

void Image::Paint(Painter& painter)
{
    const auto color = PaintColor();
    // A sliced image without a sprite or border falls back to the simple quad.
    if (_sprite && _type == Type::Sliced && _sprite->HasBorder())
        PaintSliced(painter, color);
    else
        PaintSimple(painter, color);
}

std::unique_ptr<Component> Image::CloneTo(Node& target, const CloneMap&) const
{
    // The copy shares the sprite with the original. The clone map is not needed, since an image
    // refers to no other node.
    auto copy = std::make_unique<Image>(target, _sprite);
    copy->CopyGraphic(*this);
    copy->_type = _type;
    copy->_preserveAspect = _preserveAspect;
    return copy;
}

void Image::PaintSimple(Painter& painter, glm::vec4 color) const
{
    auto rect = Rect().LocalRect();
    if (_preserveAspect && _sprite && _sprite->size.x > 0 && _sprite->size.y > 0)
    {
        // The smaller ratio lets the whole picture fit: a 50 by 50 sprite in a 200 by 100
        // rectangle gets min(4, 2) = 2 and is drawn 100 by 100 in the centre.
        const float scale = std::min(rect.size.x / _sprite->size.x, rect.size.y / _sprite->size.y);
        const auto size = _sprite->size * scale;
        rect = {rect.Center() - size * 0.5f, size};
    }
    painter.Quad(Rect().LocalToWorld(), rect, _sprite ? _sprite->texture.get() : nullptr, {}, color);
}

void Image::PaintSliced(Painter& painter, glm::vec4 color) const
{
    const auto rect = Rect().LocalRect();
    const auto& border = _sprite->border; // left, top, right, bottom
    // Corners shrink together when the rectangle is smaller than the border.
    const float fit = std::min(
        {1.0f, rect.size.x / std::max(1e-3f, border.x + border.z), rect.size.y / std::max(1e-3f, border.y + border.w)});
    // Converts sprite units to texture pixels: a sprite 50 wide on a texture 100 wide gives 2, so
    // a border of 10 covers 20 texture pixels.
    const auto texel = glm::vec2(_sprite->texture->Size()) / _sprite->size;
    // With left and right borders of 20 in a width of 30, fit is 30 / 40 = 0.75: both corners
    // become 15 wide and the middle column vanishes instead of turning negative. The floor of 1e-3
    // above avoids dividing by zero when an axis has no border.
    const std::array<float, 4> xs{rect.min.x, rect.min.x + border.x * fit, rect.Max().x - border.z * fit, rect.Max().x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + border.w * fit, rect.Max().y - border.y * fit, rect.Max().y};
    const std::array<float, 4> us{0, border.x * texel.x, (_sprite->size.x - border.z) * texel.x,
                                  _sprite->size.x * texel.x};
    // Texture rows run top to bottom, layout rows bottom to top.
    const std::array<float, 4> vs{_sprite->size.y * texel.y, (_sprite->size.y - border.w) * texel.y, border.y * texel.y,
                                  0};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const engine::Rect part{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            // The vs values fall as ys rise, so a row's upper edge is vs[row + 1]. With height
            // 100, bottom border 10 and texel 1, row 0 reads from 90 with height 10.
            const PixelRect source{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            painter.Quad(Rect().LocalToWorld(), part, _sprite->texture.get(), source, color);
        }
}

} // namespace engine
