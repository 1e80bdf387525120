#pragma once

#include "game/end/CardsWinAnimation.h"

#include <glm/vec2.hpp>

#include <vector>

namespace game
{

/// The cards run round a closed path, evenly spaced, `loops` times, then turn over and gather at the end
/// point. The path is in anchored coordinates of the front layer; its last point leads back to the first.
class LinePathEndAnimation final : public CardsWinAnimation
{
public:
    LinePathEndAnimation(std::vector<glm::vec2> path, float speed = 1000, int loops = 3)
        : _path(std::move(path)), _speed(speed), _loops(loops)
    {
    }

    engine::Sequence StartAnimation(engine::Tweens& tweens, std::span<PlayingCard* const> cards,
                                    engine::RectTransform& endPath) override;
    void Setup(std::vector<glm::vec2> newPath) { _path = std::move(newPath); }

    /// The loop's length.
    [[nodiscard]] float Length() const;
    /// The time between two cards on the loop, so that they end up evenly spaced round it.
    [[nodiscard]] double Spacing(std::size_t cardCount) const;

private:
    /// At the end point only the topmost card keeps its shadow.
    engine::Sequence CardSequence(engine::Tweens& tweens, PlayingCard& card, double toStart,
                                  engine::RectTransform& endPath, bool topmost);

    std::vector<glm::vec2> _path;
    float _speed;
    int _loops;
    bool _loopRaised = false;
};

} // namespace game
