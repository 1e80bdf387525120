#pragma once

#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>

namespace engine
{

/// A picture in the renderer's memory. Freed when the last holder lets go of it.
class ITexture
{
public:
    virtual ~ITexture() = default;
    [[nodiscard]] virtual glm::ivec2 Size() const = 0;
};

/// A rectangle in screen pixels, from its top-left corner.
struct PixelRect
{
    float x = 0, y = 0, width = 0, height = 0;
};

/// One textured rectangle to draw, in screen pixels (y grows downwards).
struct DrawCommand
{
    const ITexture* texture = nullptr; // none: a filled rectangle of `color`
    PixelRect source;                  // in texture pixels; an empty one means the whole texture
    PixelRect destination;             // before rotation; a negative width mirrors it
    float rotationDegrees = 0;         // clockwise about the destination's centre
    glm::vec4 color{1, 1, 1, 1};       // multiplies the texture, not premultiplied; alpha fades it
};

/// What the engine draws with; the platform implements it. Every call comes from the main thread.
class IRenderer
{
public:
    virtual ~IRenderer() = default;

    [[nodiscard]] virtual std::shared_ptr<ITexture> CreateTexture(const Bitmap& bitmap) = 0;

    /// The size of the target in pixels; the engine lays its canvases out in it.
    [[nodiscard]] virtual glm::ivec2 OutputSize() const = 0;

    virtual void BeginFrame(glm::vec4 clearColor) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    /// Restricts drawing to a rectangle (scroll views), or lifts the restriction.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual void EndFrame() = 0;
};

} // namespace engine
