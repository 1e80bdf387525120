#pragma once

#include "engine/render/IRenderer.h"
#include "platform/desktop/FillPlate.h"
#include "platform/desktop/RecordedFrame.h"
#include "platform/desktop/StretchedPictures.h"

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::desktop
{

/// Draws through an SDL renderer at the game's virtual screen size; SDL scales that to the output.
/// Pictures are premultiplied: the hardware renderer blends them so, the software one (which cannot)
/// gets them converted back to straight alpha, and draws a picture that it must stretch from a copy
/// stretched once (`StretchedPictures`).
///
/// Where the renderer can draw into a texture, the picture is kept in one at the output's own pixels, and
/// a frame redraws only the part where its commands differ from the last frame's; the kept picture is then
/// copied to the output. The software renderer's output keeps its pixels, so it is the kept picture itself.
/// Without target textures every frame is drawn whole, straight to the output.
///
/// Given the picture in memory that a software renderer draws into, the renderer blends the pictures with alpha
/// that it draws one of their pixels to one of the screen's into it itself (`BlendTinted`), for SDL blends a
/// tinted or faded one a channel at a time.
class SdlRenderer final : public engine::IRenderer
{
public:
    SdlRenderer(SDL_Renderer* renderer, glm::ivec2 screenSize, SDL_Surface* output = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    [[nodiscard]] std::shared_ptr<engine::ITexture> CreateTexture(const engine::Bitmap& bitmap) override;
    [[nodiscard]] glm::ivec2 OutputSize() const override { return _screenSize; }
    void BeginFrame(glm::vec4 clearColor) override;
    void Draw(const engine::DrawCommand& command) override;
    void SetClip(std::optional<engine::PixelRect> clip) override;
    void EndFrame() override;

    /// The kept picture is gone (the renderer lost its targets): the next frame draws everything.
    void RedrawAll() { _redrawAll = true; }

    /// What the last frame drew, at the output's own pixels (the screen's part of it when letterboxed),
    /// premultiplied.
    [[nodiscard]] engine::Bitmap ReadPixels() const;
    /// The output's own size in pixels, which SDL scales the screen to.
    [[nodiscard]] glm::ivec2 OutputPixels() const;
    [[nodiscard]] bool Software() const { return _software; }
    [[nodiscard]] bool KeepsPicture() const { return _keepsPicture; }
    [[nodiscard]] int FramesDrawn() const { return _framesDrawn; }

private:
    [[nodiscard]] std::uint32_t TextureFormat(bool opaque) const;
    void DrawNow(const engine::DrawCommand& command, const std::optional<SDL_Rect>& clip);
    [[nodiscard]] std::optional<SDL_Rect> OutputArea(const std::optional<SDL_Rect>& clip) const;
    bool BlendIntoOutput(SDL_Texture* picture, const SDL_Rect& source, const SDL_Rect& destination, glm::vec4 color,
                         const std::optional<SDL_Rect>& clip) const;
    bool BlendTurnedIntoOutput(SDL_Texture* picture, const SDL_Rect& source, const engine::DrawCommand& command,
                               const std::optional<SDL_Rect>& clip) const;
    [[nodiscard]] std::uint8_t* OutputPixel(int x, int y) const;
    [[nodiscard]] bool CutChangesPixels(const engine::DrawCommand& command) const;
    [[nodiscard]] std::optional<StretchedPictures::Key> StretchedKey(const engine::DrawCommand& command) const;
    [[nodiscard]] SDL_Rect UprightPixels(const engine::DrawCommand& command) const;
    void Fill(engine::PixelRect rect, glm::vec4 color);
    void Tint(SDL_Texture* texture, glm::vec4 color, bool opaque) const;
    void Clear(glm::vec4 clearColor);

    void DrawKept();
    void DrawIntoOutput();
    bool PrepareTarget();
    void Replay(const SDL_Rect& damage);
    void Show();

    SDL_Renderer* _renderer;
    glm::ivec2 _screenSize;
    SDL_Surface* _output; // the software renderer's picture in memory, where it can blend into it itself
    bool _software;
    int _blendMode;
    std::shared_ptr<engine::ITexture> _white; // turned filled rectangles are drawn with it
    std::uint64_t _lastTextureId = 0;
    int _framesDrawn = 0;

    bool _keepsPicture;
    SDL_Texture* _target = nullptr; // the kept picture
    glm::ivec2 _targetSize{};       // the kept picture's, or for the software renderer the output's
    float _scale = 1;               // output pixels per screen pixel, as the frame began
    bool _redrawAll = true;
    RecordedFrame _frame;
    RecordedFrame _drawn; // what the kept picture shows
    std::optional<SDL_Rect> _clip;
    StretchedPictures _stretched;
    FillPlate _plate;
};

} // namespace platform::desktop
