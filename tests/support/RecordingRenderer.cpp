/*
 * Records textures and draws, and asserts that frames do not nest and draws fall inside one.
 */
#include "support/RecordingRenderer.h"

#include <cassert>

namespace support
{

std::shared_ptr<engine::ITexture> RecordingRenderer::CreateTexture(const engine::Bitmap& bitmap)
{
    auto texture = std::make_shared<Texture>(bitmap);
    textures.push_back(texture);
    return texture;
}

void RecordingRenderer::BeginFrame(glm::vec4 clearColor)
{
    assert(!open && "a frame began inside another");
    open = true;
    frames.push_back({clearColor, {}, {}});
}

void RecordingRenderer::Draw(const engine::DrawCommand& command)
{
    assert(open && "a draw outside a frame");
    frames.back().draws.push_back(command);
    // Pushed together with the draw, so the same index in both lists describes one draw.
    frames.back().clips.push_back(_clip);
}

const RecordingRenderer::Texture& RecordingRenderer::Of(const engine::DrawCommand& command)
{
    // The reference cast throws std::bad_cast for a texture of another type.
    return dynamic_cast<const Texture&>(*command.texture);
}

} // namespace support
