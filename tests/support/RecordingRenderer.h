/*
 * Stands in for the screen by storing each frame's clear colour, draw commands and clips.
 * BeginFrame opens a new record, Draw appends to it, and EndFrame only closes it, so the record
 * stays readable afterwards.
 */
#pragma once

#include "engine/render/IRenderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace support
{

/// A renderer that keeps what it was asked to draw, frame by frame.
class RecordingRenderer final : public engine::IRenderer
{
public:
    class Texture final : public engine::ITexture
    {
    public:
        explicit Texture(engine::Bitmap bitmap) : bitmap(std::move(bitmap)) {}
        [[nodiscard]] glm::ivec2 Size() const override { return {bitmap.width, bitmap.height}; }
        engine::Bitmap bitmap;
    };

    struct Frame
    {
        glm::vec4 clearColor{};
        std::vector<engine::DrawCommand> draws;
        std::vector<std::optional<engine::PixelRect>> clips; // the clip in force at each draw
    };

    explicit RecordingRenderer(glm::ivec2 size = {1080, 1920}) : size(size) {}

    std::shared_ptr<engine::ITexture> CreateTexture(const engine::Bitmap& bitmap) override;
    [[nodiscard]] glm::ivec2 OutputSize() const override { return size; }
    void BeginFrame(glm::vec4 clearColor) override;
    void Draw(const engine::DrawCommand& command) override;
    // The clip lasts until the next call; beginning a frame does not reset it.
    void SetClip(std::optional<engine::PixelRect> clip) override { _clip = clip; }
    void EndFrame() override { open = false; }

    // Needs at least one begun frame, since back() on an empty vector is undefined.
    [[nodiscard]] const Frame& Last() const { return frames.back(); }
    [[nodiscard]] static const Texture& Of(const engine::DrawCommand& command);

    glm::ivec2 size;
    std::vector<Frame> frames;
    // Weak, so recording does not keep a texture alive, and a test can see from an expired entry
    // that its owners let go.
    std::vector<std::weak_ptr<Texture>> textures;
    bool open = false;

private:
    std::optional<engine::PixelRect> _clip;
};

} // namespace support
