#pragma once

#include "engine/tween/Tween.h"

#include <array>
#include <memory>

namespace engine
{
class Graphic;
class Image;
class Node;
struct Sprite;
class Tweens;
} // namespace engine

namespace shell
{

/// The month's trophy beside the grid, in a picture of its own for each month and level, with its shadow and, for
/// gold, a glow.
class TrophyPanel
{
public:
    static constexpr double FADING_DURATION = 0.1;
    /// Twelve sets, January first, of four pictures indexed by level.
    using TrophySprites = std::array<std::array<std::shared_ptr<const engine::Sprite>, 4>, 12>;

    struct Parts
    {
        engine::Image& trophyImage;
        engine::Graphic& goldenLightGraphic;
        engine::Graphic& trophyShadowGraphic;
        engine::Graphic& goldenShadowGraphic;
        TrophySprites monthlyTrophySpritesContainers;
    };

    TrophyPanel(engine::Tweens& tweens, Parts parts) : _tweens(tweens), _parts(std::move(parts)) {}

    void UpdateTrophyView(int trophyLevel, int month);
    [[nodiscard]] std::shared_ptr<const engine::Sprite> CurrentTrophy() const { return _current; }
    [[nodiscard]] engine::Node& GetTrophyTransform() const;
    void SetActiveTrophyImage(bool active);
    void SetGoldenLightActive(bool active);
    void SetShadowActive(bool active);
    engine::Sequence FadeActiveGoldenLightTween(bool active);
    engine::Tween FadeActiveShadowTween(bool active);

private:
    engine::Tweens& _tweens;
    Parts _parts;
    std::shared_ptr<const engine::Sprite> _current;
};

} // namespace shell
