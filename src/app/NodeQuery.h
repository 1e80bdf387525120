#pragma once

#include "engine/render/IRenderer.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine
{
class Node;
class Scenes;
} // namespace engine

namespace app
{

/// What the driver sees of the scenes: the visible controls and texts, in drawing order.
class NodeQuery
{
public:
    NodeQuery(engine::Scenes& scenes, float screenHeight) : _scenes(scenes), _screenHeight(screenHeight) {}

    /// Each visible control and text: `name`, `rect` (x, y, width, height in screen pixels), `text`, `touchable`.
    [[nodiscard]] nlohmann::ordered_json Nodes() const;
    /// The topmost visible node of that name.
    [[nodiscard]] engine::Node* Find(std::string_view name) const;
    [[nodiscard]] engine::PixelRect ScreenRect(const engine::Node& node) const;

private:
    template <typename Visit>
    void ForEachVisible(Visit visit) const;

    engine::Scenes& _scenes;
    float _screenHeight;
};

} // namespace app
