#include "platform/desktop/SdlRenderer.h"

#include "platform/desktop/LentPixels.h"
#include "platform/desktop/PixelBlend.h"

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
    SdlTexture(SDL_Texture* texture, glm::ivec2 size, std::uint64_t id, bool opaque)
        : _texture(texture), _size(size), _id(id), _opaque(opaque)
    {
    }
    ~SdlTexture() override { SDL_DestroyTexture(_texture); }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    [[nodiscard]] glm::ivec2 Size() const override { return _size; }
    [[nodiscard]] SDL_Texture* Get() const { return _texture; }
    /// Tells this picture from any other of the renderer's, also from one made later at the same address.
    [[nodiscard]] std::uint64_t Id() const { return _id; }
    /// Every pixel fully covered: drawn without fading, it needs no blending.
    [[nodiscard]] bool Opaque() const { return _opaque; }

private:
    SDL_Texture* _texture;
    glm::ivec2 _size;
    std::uint64_t _id;
    bool _opaque;
};

std::uint64_t IdOf(const engine::ITexture* texture)
{
    return texture ? static_cast<const SdlTexture*>(texture)->Id() : 0;
}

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

bool Opaque(const engine::Bitmap& bitmap)
{
    if (bitmap.format != engine::Bitmap::Format::Rgba)
        return false;
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4)
        if (bitmap.pixels[i] != 255)
            return false;
    return true;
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

glm::u8vec4 Bytes(glm::vec4 color)
{
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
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

/// The part of the output that SDL gives a logical size of this shape: all of it, or a letterboxed band.
glm::ivec2 FittedSize(glm::ivec2 output, glm::ivec2 logical, float scale)
{
    const float wanted = static_cast<float>(logical.x) / static_cast<float>(logical.y);
    const float real = static_cast<float>(output.x) / static_cast<float>(output.y);
    if (std::abs(wanted - real) < 0.0001f)
        return output;
    if (wanted > real)
        return {output.x, static_cast<int>(std::floor(static_cast<float>(logical.y) * scale))};
    return {static_cast<int>(std::floor(static_cast<float>(logical.x) * scale)), output.y};
}

/// Screen pixels around a command's box: two output pixels, so that the rounding of its edges and of the
/// clip to output pixels cannot reach past it.
int Margin(float scale)
{
    return std::max(1, static_cast<int>(std::ceil(2 / std::max(scale, 0.01f))));
}

/// The software renderer's picture in memory, if the renderer can blend into it itself: four bytes a pixel in
/// the order that `BlendTinted` knows, one of its pixels to one of the screen's, and no lock needed to reach it.
SDL_Surface* BlendableOutput(SDL_Surface* output, glm::ivec2 screenSize, bool software)
{
    const bool blendable = output && software && SDL_BYTEORDER == SDL_LIL_ENDIAN &&
                           output->format->format == SDL_PIXELFORMAT_ARGB8888 && output->w == screenSize.x &&
                           output->h == screenSize.y && !SDL_MUSTLOCK(output);
    return blendable ? output : nullptr;
}

/// Whether a part of a picture lies inside it: SDL cuts a part that reaches past the edges, the renderer's own blend
/// does not.
bool Within(const SDL_Rect& part, glm::ivec2 size)
{
    return part.x >= 0 && part.y >= 0 && part.w >= 0 && part.h >= 0 && part.x + part.w <= size.x &&
           part.y + part.h <= size.y;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, glm::ivec2 screenSize, SDL_Surface* output)
    : _renderer(renderer),
      _screenSize(screenSize),
      _output(BlendableOutput(output, screenSize, IsSoftware(renderer))),
      _software(IsSoftware(renderer)),
      _blendMode(_software ? SDL_BLENDMODE_BLEND : PremultipliedBlend()),
      _keepsPicture(SDL_RenderTargetSupported(renderer) == SDL_TRUE),
      _stretched(renderer, screenSize),
      _plate(renderer)
{
    SDL_RenderSetLogicalSize(_renderer, screenSize.x, screenSize.y);
    _white = CreateTexture({1, 1, engine::Bitmap::Format::Rgba, {255, 255, 255, 255}});
}

SdlRenderer::~SdlRenderer()
{
    _white.reset();
    _stretched.Clear();
    _plate.Clear();
    if (_target)
        SDL_DestroyTexture(_target);
    SDL_DestroyRenderer(_renderer);
}

std::shared_ptr<engine::ITexture> SdlRenderer::CreateTexture(const engine::Bitmap& bitmap)
{
    assert(!bitmap.Empty() && "a texture needs pixels");
    const bool opaque = Opaque(bitmap);
    const auto format = TextureFormat(opaque);
    // The software renderer lends a streaming picture's own pixels, which the renderer blends from itself.
    const auto access = _software && !opaque ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    auto* texture = SDL_CreateTexture(_renderer, format, access, bitmap.width, bitmap.height);
    if (!texture)
        return nullptr;
    auto pixels = RgbaPixels(bitmap, !_software);
    const int pitch = bitmap.width * 4;
    if (format != SDL_PIXELFORMAT_ABGR8888)
        SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ABGR8888, pixels.data(), pitch, format,
                          pixels.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(_blendMode));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(texture, glm::ivec2(bitmap.width, bitmap.height), ++_lastTextureId, opaque);
}

/// The software renderer blends fastest between pictures in its kept picture's own order of bytes, and fades an
/// opaque one fastest when it has no alpha at all.
std::uint32_t SdlRenderer::TextureFormat(bool opaque) const
{
    if (!_software)
        return SDL_PIXELFORMAT_ABGR8888;
    return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

void SdlRenderer::BeginFrame(glm::vec4 clearColor)
{
    _clip.reset();
    if (_keepsPicture)
    {
        SDL_RenderGetScale(_renderer, &_scale, nullptr);
        _frame.Begin(clearColor, Margin(_scale));
        return;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255); // the bars beside a letterboxed screen
    SDL_RenderClear(_renderer);
    Clear(clearColor);
}

void SdlRenderer::Draw(const engine::DrawCommand& command)
{
    if (!_keepsPicture)
        return DrawNow(command, _clip);
    const auto stretched = StretchedKey(command);
    const bool copied =
        stretched && _stretched.Kept(*stretched, static_cast<const SdlTexture&>(*command.texture).Get());
    _frame.Add(command, IdOf(command.texture), _clip, !copied && CutChangesPixels(command));
}

void SdlRenderer::SetClip(std::optional<engine::PixelRect> clip)
{
    _clip.reset();
    if (clip)
        _clip = ClipPixels(*clip);
    if (!_keepsPicture)
        SDL_RenderSetClipRect(_renderer, _clip ? &*_clip : nullptr);
}

void SdlRenderer::EndFrame()
{
    if (_keepsPicture)
    {
        DrawKept();
        _stretched.EndFrame();
    }
    SDL_RenderPresent(_renderer);
    ++_framesDrawn;
}

/// One command, within `clip` (which SDL's renderer has been given too).
void SdlRenderer::DrawNow(const engine::DrawCommand& command, const std::optional<SDL_Rect>& clip)
{
    if (!command.texture && command.rotationDegrees == 0)
    {
        Fill(command.destination, command.color);
        return;
    }
    if (const auto stretched = StretchedKey(command))
        if (auto* copy = _stretched.Find(*stretched))
        {
            const auto place = UprightPixels(command);
            const auto& shown = stretched->shown;
            const SDL_Rect destination{place.x + shown.x, place.y + shown.y, shown.w, shown.h};
            if (BlendIntoOutput(copy, {0, 0, shown.w, shown.h}, destination, command.color, clip))
                return;
            Tint(copy, command.color, static_cast<const SdlTexture&>(*command.texture).Opaque());
            SDL_RenderCopy(_renderer, copy, nullptr, &destination);
            return;
        }
    const auto& texture = static_cast<const SdlTexture&>(command.texture ? *command.texture : *_white);
    const bool whole = command.source.width <= 0 || command.source.height <= 0 || !command.texture;
    const auto source = whole ? SDL_Rect{0, 0, texture.Size().x, texture.Size().y} : WholePixels(command.source);
    const bool mirrored = command.destination.width < 0;
    if (command.rotationDegrees == 0 && !mirrored)
    {
        const auto pixels = UprightPixels(command);
        if (pixels.w == source.w && pixels.h == source.h &&
            BlendIntoOutput(texture.Get(), source, pixels, command.color, clip))
            return;
    }
    else if (BlendTurnedIntoOutput(texture.Get(), source, command, clip))
        return;
    // A turned picture's corners are drawn as see-through pixels, so it blends however opaque it is.
    Tint(texture.Get(), command.color, texture.Opaque() && command.rotationDegrees == 0);
    auto destination = Destination(command.destination, command.rotationDegrees == 0);
    if (command.rotationDegrees == 0 && !mirrored)
    {
        const auto pixels = UprightPixels(command);
        destination = {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
                       static_cast<float>(pixels.h)};
    }
    SDL_RenderCopyExF(_renderer, texture.Get(), whole ? nullptr : &source, &destination, command.rotationDegrees,
                      nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

/// The part of the software renderer's picture in memory that a command may draw into: within its clip. None
/// where the renderer cannot blend into it itself.
std::optional<SDL_Rect> SdlRenderer::OutputArea(const std::optional<SDL_Rect>& clip) const
{
    if (!_output)
        return std::nullopt;
    SDL_Rect area{0, 0, _output->w, _output->h};
    if (clip && !SDL_IntersectRect(&area, &*clip, &area))
        return SDL_Rect{};
    return area;
}

/// A picture with alpha, `source` of it drawn one of its pixels to one of the screen's at `destination`, blended
/// into the software renderer's picture in memory by the renderer itself. False where it cannot (no such picture
/// to draw into, an opaque picture, which SDL copies or fades fast, or one that does not lend its pixels), and
/// SDL must draw it.
bool SdlRenderer::BlendIntoOutput(SDL_Texture* picture, const SDL_Rect& source, const SDL_Rect& destination,
                                  glm::vec4 color, const std::optional<SDL_Rect>& clip) const
{
    const auto area = OutputArea(clip);
    if (!area)
        return false;
    SDL_RenderFlush(_renderer); // what SDL still has to draw lies under this
    const LentPixels lent(picture);
    if (!lent.Lent(SDL_PIXELFORMAT_ARGB8888) || !Within(source, lent.Rows().size))
        return false;
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&destination, &*area, &drawn))
        return true;
    const auto rows = lent.Rows();
    const auto* from = rows.first + static_cast<std::ptrdiff_t>(source.y + drawn.y - destination.y) * rows.pitch +
                       static_cast<std::ptrdiff_t>(source.x + drawn.x - destination.x) * 4;
    BlendTinted(OutputPixel(drawn.x, drawn.y), _output->pitch, from, rows.pitch, {drawn.w, drawn.h}, Bytes(color));
    return true;
}

/// A picture with alpha, `source` of it turned or mirrored as the command says, blended into the software
/// renderer's picture in memory by the renderer itself: SDL turns a picture into a fresh one, of the turned
/// picture's box, before it blends that. False where it cannot, as above.
bool SdlRenderer::BlendTurnedIntoOutput(SDL_Texture* picture, const SDL_Rect& source,
                                        const engine::DrawCommand& command, const std::optional<SDL_Rect>& clip) const
{
    const auto area = OutputArea(clip);
    if (!area)
        return false;
    SDL_RenderFlush(_renderer);
    const LentPixels lent(picture);
    if (!lent.Lent(SDL_PIXELFORMAT_ARGB8888) || !Within(source, lent.Rows().size))
        return false;
    auto rows = lent.Rows();
    rows.first += static_cast<std::ptrdiff_t>(source.y) * rows.pitch + static_cast<std::ptrdiff_t>(source.x) * 4;
    rows.size = {source.w, source.h};
    const auto& d = command.destination;
    const Turn turn{{d.x + d.width / 2, d.y + d.height / 2}, {d.width / 2, d.height / 2}, command.rotationDegrees};
    BlendTurned(OutputPixel(0, 0), _output->pitch, *area, rows, turn, Bytes(command.color));
    return true;
}

std::uint8_t* SdlRenderer::OutputPixel(int x, int y) const
{
    return static_cast<std::uint8_t*>(_output->pixels) + static_cast<std::ptrdiff_t>(y) * _output->pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}

/// Whether drawing only part of it, through a clip, could give other pixels than drawing it whole: the software
/// renderer draws a cut picture that it must stretch, turn or mirror from a part of it rounded to whole pixels.
bool SdlRenderer::CutChangesPixels(const engine::DrawCommand& command) const
{
    if (!_software || (!command.texture && command.rotationDegrees == 0))
        return false;
    if (command.rotationDegrees != 0 || command.destination.width < 0 || _scale != 1)
        return true;
    const bool whole = command.source.width <= 0 || command.source.height <= 0;
    const auto source =
        whole ? SDL_Rect{0, 0, command.texture->Size().x, command.texture->Size().y} : WholePixels(command.source);
    const auto destination = UprightPixels(command);
    return source.w != destination.w || source.h != destination.h;
}

/// The whole pixels an upright picture covers. Drawing one of its pixels to one of the screen's, the software
/// renderer draws a whole picture that rounding made a pixel wider or taller than itself at its own size: a copy
/// pixel for pixel, where stretching it by one pixel would blur it.
SDL_Rect SdlRenderer::UprightPixels(const engine::DrawCommand& command) const
{
    auto pixels = WholePixels(command.destination);
    const bool whole = command.source.width <= 0 || command.source.height <= 0;
    if (_software && _scale == 1 && command.texture && whole)
    {
        const auto size = command.texture->Size();
        if (std::abs(pixels.w - size.x) <= 1 && std::abs(pixels.h - size.y) <= 1)
        {
            pixels.w = size.x;
            pixels.h = size.y;
        }
    }
    return pixels;
}

/// For the software renderer drawing one of its pixels to one of the screen's: the stretched copy that an
/// upright picture drawn at another size than its own is drawn from, or none. The copy holds the picture's part
/// on the screen, so that a background drawn larger than the screen keeps a screen's worth.
std::optional<StretchedPictures::Key> SdlRenderer::StretchedKey(const engine::DrawCommand& command) const
{
    if (!_software || !_keepsPicture || _scale != 1 || !command.texture || command.rotationDegrees != 0 ||
        command.destination.width < 0)
        return std::nullopt;
    const bool whole = command.source.width <= 0 || command.source.height <= 0;
    const auto source =
        whole ? SDL_Rect{0, 0, command.texture->Size().x, command.texture->Size().y} : WholePixels(command.source);
    const auto destination = UprightPixels(command);
    const SDL_Rect screen{0, 0, _screenSize.x, _screenSize.y};
    SDL_Rect shown{};
    if ((source.w == destination.w && source.h == destination.h) || !SDL_IntersectRect(&destination, &screen, &shown))
        return std::nullopt;
    shown.x -= destination.x;
    shown.y -= destination.y;
    return StretchedPictures::Key{IdOf(command.texture), source, {destination.w, destination.h}, shown};
}

/// The colour and alpha a picture is drawn with, and the blending they need.
void SdlRenderer::Tint(SDL_Texture* texture, glm::vec4 color, bool opaque) const
{
    const bool blends = !opaque || color.a < 1;
    SDL_SetTextureBlendMode(texture, blends ? static_cast<SDL_BlendMode>(_blendMode) : SDL_BLENDMODE_NONE);
    const float fade = _software ? 1.0f : color.a; // premultiplied: the colour fades with the alpha
    SDL_SetTextureColorMod(texture, Byte(color.r * fade), Byte(color.g * fade), Byte(color.b * fade));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

/// A plain rectangle. The software renderer loses a stretched picture that a clip cuts, so fills are not pictures.
void SdlRenderer::Fill(engine::PixelRect rect, glm::vec4 color)
{
    const auto bytes = Bytes(color);
    const SDL_FRect area{std::min(rect.x, rect.x + rect.width), rect.y, std::abs(rect.width), rect.height};
    // The pixels SDL's software renderer fills for it.
    const SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y), std::max(static_cast<int>(area.w), 1),
                          std::max(static_cast<int>(area.h), 1)};
    if (_software && _scale == 1 && bytes.a < 255 && FillPlate::Worth(pixels) && _plate.Fill(pixels, bytes))
        return;
    SDL_SetRenderDrawBlendMode(_renderer, bytes.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderFillRectF(_renderer, &area);
}

/// The screen in the clear colour, opaque, within the clip in force.
void SdlRenderer::Clear(glm::vec4 clearColor)
{
    Fill({0, 0, static_cast<float>(_screenSize.x), static_cast<float>(_screenSize.y)},
         {clearColor.r, clearColor.g, clearColor.b, 1});
}

/// Brings the kept picture up to this frame: only where it differs from the last, unless the picture is new.
void SdlRenderer::DrawKept()
{
    if (_software)
        return DrawIntoOutput();
    const SDL_Rect screen{0, 0, _screenSize.x, _screenSize.y};
    const bool fresh = PrepareTarget() || _redrawAll;
    if (!_target)
    {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        Replay(screen); // no texture to keep it in: drawn whole, as without targets
        return;
    }
    const auto damage = fresh ? screen : _frame.Widened(_frame.DamageSince(_drawn, screen), screen);
    _redrawAll = false;
    SDL_SetRenderTarget(_renderer, _target);
    SDL_RenderSetScale(_renderer, _scale, _scale);
    if (!SDL_RectEmpty(&damage))
        Replay(damage);
    SDL_SetRenderTarget(_renderer, nullptr);
    std::swap(_frame, _drawn);
    Show();
}

/// The software renderer draws into a picture in memory that keeps its pixels from one frame to the next, so
/// the kept picture is the output itself: only a new size of it (or a lost one) makes the frame draw everything.
void SdlRenderer::DrawIntoOutput()
{
    const SDL_Rect screen{0, 0, _screenSize.x, _screenSize.y};
    const bool fresh = _targetSize != OutputPixels() || _redrawAll;
    _targetSize = OutputPixels();
    _redrawAll = false;
    if (fresh)
    {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255); // the bars beside a letterboxed screen
        SDL_RenderClear(_renderer);
    }
    const auto damage = fresh ? screen : _frame.Widened(_frame.DamageSince(_drawn, screen), screen);
    if (!SDL_RectEmpty(&damage))
        Replay(damage);
    std::swap(_frame, _drawn);
}

/// A target at the output's pixels for the screen's part of it; made anew (true) when there was none or the
/// output changed size.
bool SdlRenderer::PrepareTarget()
{
    const auto size = FittedSize(OutputPixels(), _screenSize, _scale);
    if (_target && size == _targetSize)
        return false;
    if (_target)
        SDL_DestroyTexture(_target);
    _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    _targetSize = size;
    if (_target)
    {
        SDL_SetTextureBlendMode(_target, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_target, SDL_ScaleModeNearest);
    }
    return true;
}

/// The damage in the clear colour, then every command that reaches into it, each within its clip and the damage.
void SdlRenderer::Replay(const SDL_Rect& damage)
{
    SDL_RenderSetClipRect(_renderer, &damage);
    Clear(_frame.ClearColor());
    for (const auto& command : _frame.Commands())
    {
        auto clip = command.clip.value_or(damage);
        if (SDL_HasIntersection(&command.bounds, &damage) && SDL_IntersectRect(&clip, &damage, &clip))
        {
            SDL_RenderSetClipRect(_renderer, &clip);
            DrawNow(command.draw, clip);
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

/// The kept picture, one of its pixels to one of the output's, between black bars when letterboxed.
void SdlRenderer::Show()
{
    if (_targetSize != OutputPixels())
    {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    SDL_RenderCopy(_renderer, _target, nullptr, nullptr);
}

glm::ivec2 SdlRenderer::OutputPixels() const
{
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
    return size;
}

engine::Bitmap SdlRenderer::ReadPixels() const
{
    if (_target)
        SDL_SetRenderTarget(_renderer, _target);
    // Without a target, SDL reads the screen's part of the output, within the bars of a letterboxed one.
    const auto size = _target ? _targetSize : FittedSize(OutputPixels(), _screenSize, _scale);
    engine::Bitmap bitmap{size.x, size.y, engine::Bitmap::Format::Rgba,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, bitmap.pixels.data(), size.x * 4);
    if (_target)
        SDL_SetRenderTarget(_renderer, nullptr);
    return bitmap;
}

} // namespace platform::desktop
