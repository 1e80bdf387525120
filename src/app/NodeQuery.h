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
    /// Each picture on a switched-on object of the drawn layers, faded out or not: `name`, `picture` (the
    /// sprite's name, null for a plain colour), `rect` and `visible`.
    [[nodiscard]] nlohmann::ordered_json Pictures() const;
    /// The topmost visible node of that name.
    [[nodiscard]] engine::Node* Find(std::string_view name) const;
    [[nodiscard]] engine::PixelRect ScreenRect(const engine::Node& node) const;

private:
    template <typename Visit>
    void ForEach(Visit visit) const;
    template <typename Visit>
    void ForEachVisible(Visit visit) const;
    [[nodiscard]] nlohmann::ordered_json RectOf(const engine::Node& node) const;

    engine::Scenes& _scenes;
    float _screenHeight;
};

} // namespace app
