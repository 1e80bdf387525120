#include "platform/desktop/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform::desktop
{

namespace
{

class SdlTexture final : public engine::ITexture
{
public:
    SdlTexture(SDL_Texture* texture, glm::ivec2 size) : _texture(texture), _size(size) {}
    ~SdlTexture() override { SDL_DestroyTexture(_texture); }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    [[nodiscard]] glm::ivec2 Size() const override { return _size; }
    [[nodiscard]] SDL_Texture* Get() const { return _texture; }

private:
    SDL_Texture* _texture;
    glm::ivec2 _size;
};

/// Four bytes a pixel in the order R, G, B, A; alpha-only pixels become white of that coverage.
std::vector<std::uint8_t> RgbaPixels(const engine::Bitmap& bitmap, bool premultiplied)
{
    if (bitmap.format == engine::Bitmap::Format::Alpha)
    {
        std::vector<std::uint8_t> rgba(bitmap.pixels.size() * 4);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        {
            const auto a = bitmap.pixels[i];
            const std::uint8_t c = premultiplied ? a : 255;
            std::fill_n(&rgba[i * 4], 3, c);
            rgba[i * 4 + 3] = a;
        }
        return rgba;
    }
    auto rgba = bitmap.pixels;
    if (!premultiplied)
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            if (const int a = rgba[i + 3]; a > 0 && a < 255)
                for (int c = 0; c < 3; ++c)
                    rgba[i + c] = static_cast<std::uint8_t>(std::min(255, (rgba[i + c] * 255 + a / 2) / a));
    return rgba;
}

SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint8_t Byte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

/// Rounded at both edges, so that neighbouring slices of one picture meet without a gap.
SDL_Rect WholePixels(const engine::PixelRect& rect)
{
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.width)) - left,
            static_cast<int>(std::lround(rect.y + rect.height)) - top};
}

/// A mirrored rectangle the right way round; an upright one with its edges on whole pixels.
SDL_FRect Destination(engine::PixelRect d, bool upright)
{
    if (d.width < 0)
    {
        d.x += d.width;
        d.width = -d.width;
    }
    if (!upright)
        return {d.x, d.y, d.width, d.height};
    const auto pixels = WholePixels(d);
    return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
            static_cast<float>(pixels.h)};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, glm::ivec2 screenSize)
    : _renderer(renderer),
      _screenSize(screenSize),
      _software(IsSoftware(renderer)),
      _blendMode(_software ? SDL_BLENDMODE_BLEND : PremultipliedBlend())
{
    SDL_RenderSetLogicalSize(_renderer, screenSize.x, screenSize.y);
    _white = CreateTexture({1, 1, engine::Bitmap::Format::Rgba, {255, 255, 255, 255}});
}

SdlRenderer::~SdlRenderer()
{
    _white.reset();
    SDL_DestroyRenderer(_renderer);
}

std::shared_ptr<engine::ITexture> SdlRenderer::CreateTexture(const engine::Bitmap& bitmap)
{
    assert(!bitmap.Empty() && "a texture needs pixels");
    auto* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture)
        return nullptr;
    const auto pixels = RgbaPixels(bitmap, !_software);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(_blendMode));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(texture, glm::ivec2(bitmap.width, bitmap.height));
}

void SdlRenderer::BeginFrame(glm::vec4 clearColor)
{
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255); // the bars beside a letterboxed screen
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawColor(_renderer, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
    const SDL_FRect screen{0, 0, static_cast<float>(_screenSize.x), static_cast<float>(_screenSize.y)};
    SDL_RenderFillRectF(_renderer, &screen);
}

void SdlRenderer::Draw(const engine::DrawCommand& command)
{
    if (!command.texture && command.rotationDegrees == 0)
    {
        Fill(command.destination, command.color);
        return;
    }
    const auto& texture = static_cast<const SdlTexture&>(command.texture ? *command.texture : *_white);
    Tint(texture.Get(), command.color);
    const bool whole = command.source.width <= 0 || command.source.height <= 0 || !command.texture;
    const auto source = WholePixels(command.source);
    const bool mirrored = command.destination.width < 0;
    const auto destination = Destination(command.destination, command.rotationDegrees == 0);
    SDL_RenderCopyExF(_renderer, texture.Get(), whole ? nullptr : &source, &destination, command.rotationDegrees,
                      nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::Tint(SDL_Texture* texture, glm::vec4 color) const
{
    const float fade = _software ? 1.0f : color.a; // premultiplied: the colour fades with the alpha
    SDL_SetTextureColorMod(texture, Byte(color.r * fade), Byte(color.g * fade), Byte(color.b * fade));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

/// A plain rectangle. The software renderer loses a stretched picture that a clip cuts, so fills are not pictures.
void SdlRenderer::Fill(engine::PixelRect rect, glm::vec4 color)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_FRect area{std::min(rect.x, rect.x + rect.width), rect.y, std::abs(rect.width), rect.height};
    SDL_RenderFillRectF(_renderer, &area);
}

void SdlRenderer::SetClip(std::optional<engine::PixelRect> clip)
{
    if (!clip)
    {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect rect{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                        static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlRenderer::EndFrame()
{
    SDL_RenderPresent(_renderer);
    ++_framesDrawn;
}

glm::ivec2 SdlRenderer::OutputPixels() const
{
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
    return size;
}

engine::Bitmap SdlRenderer::ReadPixels() const
{
    const auto size = OutputPixels();
    const int width = size.x;
    const int height = size.y;
    engine::Bitmap bitmap{width, height, engine::Bitmap::Format::Rgba,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, bitmap.pixels.data(), width * 4);
    return bitmap;
}

} // namespace platform::desktop
