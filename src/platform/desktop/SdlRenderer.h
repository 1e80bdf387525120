#pragma once

#include "engine/render/IRenderer.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::desktop
{

/// Draws through an SDL renderer at the game's virtual screen size; SDL scales that to the output.
/// Pictures are premultiplied: the hardware renderer blends them so, the software one (which cannot)
/// gets them converted back to straight alpha.
class SdlRenderer final : public engine::IRenderer
{
public:
    SdlRenderer(SDL_Renderer* renderer, glm::ivec2 screenSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    [[nodiscard]] std::shared_ptr<engine::ITexture> CreateTexture(const engine::Bitmap& bitmap) override;
    [[nodiscard]] glm::ivec2 OutputSize() const override { return _screenSize; }
    void BeginFrame(glm::vec4 clearColor) override;
    void Draw(const engine::DrawCommand& command) override;
    void SetClip(std::optional<engine::PixelRect> clip) override;
    void EndFrame() override;

    /// What the last frame drew, at the output's own size, premultiplied.
    [[nodiscard]] engine::Bitmap ReadPixels() const;
    /// The output's own size in pixels, which SDL scales the screen to.
    [[nodiscard]] glm::ivec2 OutputPixels() const;
    [[nodiscard]] bool Software() const { return _software; }
    [[nodiscard]] int FramesDrawn() const { return _framesDrawn; }

private:
    void Fill(engine::PixelRect rect, glm::vec4 color);
    void Tint(SDL_Texture* texture, glm::vec4 color) const;

    SDL_Renderer* _renderer;
    glm::ivec2 _screenSize;
    bool _software;
    int _blendMode;
    std::shared_ptr<engine::ITexture> _white; // turned filled rectangles are drawn with it
    int _framesDrawn = 0;
};

} // namespace platform::desktop
