/*
 * Builds one sequence out of a sequence per card: approach to the path, laps round it, turning
 * over, and the move to the end point. All durations are distances divided by one speed, so a
 * start delay per card is enough to space the cards evenly. The delays are worked out first, from
 * the cards' positions at the moment of the call.
 */
#include "game/end/LinePathEndAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"
#include "game/model/PlayingCard.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game
{

float LinePathEndAnimation::Length() const
{
    float length = 0;
    // The modulo closes the path by adding the leg from the last point to the first: a square of
    // side 100 counts 400, not 300.
    for (std::size_t i = 0; i < _path.size(); ++i)
        length += glm::distance(_path[i], _path[(i + 1) % _path.size()]);
    return length;
}

double LinePathEndAnimation::Spacing(std::size_t cardCount) const
{
    // A loop of 4000 at speed 1000 with 40 cards gives 4000 / 40 / 1000 = 0.1 seconds between
    // cards.
    return cardCount == 0 ? 0 : Length() / static_cast<double>(cardCount) / _speed;
}

engine::Sequence LinePathEndAnimation::StartAnimation(engine::Tweens& tweens, std::span<PlayingCard* const> cards,
                                                      engine::RectTransform& endPath)
{
    // Reset on each start, so that every run can raise the loop event once.
    _loopRaised = false;
    auto all = tweens.NewSequence();
    // The steps below read the path's first point, which an empty path does not have.
    if (_path.empty())
        return all;
    const double a = Spacing(cards.size());
    std::vector<double> toStart;
    double b = 0;
    for (std::size_t j = 0; j < cards.size(); ++j)
    {
        toStart.push_back(glm::distance(cards[j]->CardTransform().AnchoredPosition(), _path.front()) / _speed);
        // The shared offset b is set by the card that would otherwise be latest. With a = 0.1 and
        // approaches of 0.5 and 0.9 seconds, b is max(0.5, 0.9 - 0.1) = 0.8. The cards then start
        // at 0.3 and 0 and arrive at 0.8 and 0.9.
        b = std::max(b, toStart[j] - a * static_cast<double>(j));
    }
    // Card j reaches the path's first point at b + a × j; every delay is at least 0. The first card, the last
    // one hung into the front layer, is drawn over the others where they come to rest.
    for (std::size_t j = 0; j < cards.size(); ++j)
        all.Insert(a * static_cast<double>(j) + b - toStart[j],
                   CardSequence(tweens, *cards[j], toStart[j], endPath, j == 0));
    return all;
}

engine::Sequence LinePathEndAnimation::CardSequence(engine::Tweens& tweens, PlayingCard& card, double toStart,
                                                    engine::RectTransform& endPath, bool topmost)
{
    auto& rect = card.CardTransform();
    auto loop = tweens.NewSequence();
    for (std::size_t i = 0; i < _path.size(); ++i)
    {
        const auto& from = _path[i];
        const auto& to = _path[(i + 1) % _path.size()];
        // Time in proportion to distance, with linear easing, keeps the speed equal on long and
        // short legs. Otherwise the gaps between cards would change along the way.
        loop.Append(
            engine::MoveAnchored(tweens, rect, to, glm::distance(from, to) / _speed).SetEase(engine::Ease::Linear));
    }
    // Each lap ends on the first point, so restarting the loop causes no visible jump.
    loop.SetLoops(_loops, engine::LoopType::Restart);
    auto sequence = tweens.NewSequence();
    sequence
        .AppendCallback([&card] {
            card.SetVisibleFaceShadow(true);
            card.UpdateView();
        })
        .Append(engine::MoveAnchored(tweens, rect, _path.front(), toStart).SetEase(engine::Ease::Linear))
        .Append(loop)
        .AppendCallback([&card] { card.SetVisibleFace(false); })
        .Append(engine::Move(tweens, rect, endPath.Position(), toStart * 0.5).SetEase(engine::Ease::Linear))
        .AppendCallback([&card, topmost] { card.SetDropShadow(topmost); }) // one shadow under the pile they end in
        .OnComplete([this] {
            // The exchange returns the old flag, so only the first card sequence to complete
            // raises the event.
            if (!std::exchange(_loopRaised, true))
                StartLoop.Raise();
        });
    return sequence;
}

} // namespace game
