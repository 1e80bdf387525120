#pragma once

#include "engine/services/IClipboard.h"
#include "engine/services/IScreen.h"
#include "platform/desktop/DeviceShape.h"
#include "platform/desktop/SdlRenderer.h"

#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace app
{

/// The driver's screen: the software renderer drawing into a picture in memory, which `Save` writes out.
class OffscreenScreen final : public engine::IScreen, public engine::IClipboard
{
public:
    explicit OffscreenScreen(glm::ivec2 size);
    ~OffscreenScreen() override;
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    [[nodiscard]] platform::desktop::SdlRenderer& Renderer() { return *_renderer; }
    /// Writes the last drawn frame as a PNG; false when it cannot.
    bool Save(const std::filesystem::path& file) const;

    [[nodiscard]] glm::ivec2 Size() const override { return _size; }
    [[nodiscard]] engine::PixelRect SafeArea() const override { return platform::desktop::SafeAreaOf(_size); }
    [[nodiscard]] float Dpi() const override { return 400; }

    [[nodiscard]] std::string Text() const override { return _clipboard; }
    void SetText(const std::string& text) override { _clipboard = text; }

private:
    glm::ivec2 _size;
    SDL_Surface* _surface;
    std::unique_ptr<platform::desktop::SdlRenderer> _renderer;
    std::string _clipboard;
};

} // namespace app
