#pragma once

#include <span>

namespace game
{

class ICardContainer;
class PlayingCard;

/// The guided first game's say over every placement: while a pile has one, it answers in place of the
/// pile's own rule. The tutorial implements it.
class ITutorialPlacement
{
public:
    virtual ~ITutorialPlacement() = default;
    [[nodiscard]] virtual bool CanAddCards(ICardContainer& container, std::span<PlayingCard* const> cards) = 0;
};

} // namespace game
