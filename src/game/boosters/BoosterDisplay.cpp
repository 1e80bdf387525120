/*
 * Keeps at most one hint on the table, pairing a highlighted pile with an optional phantom tween.
 */
#include "game/boosters/BoosterDisplay.h"

#include "game/model/ICardContainer.h"

namespace game
{

void BoosterDisplay::StartPhantomAnimation(std::span<PlayingCard* const> cards, ICardContainer& to)
{
    // Clears the former pile's highlight before its pointer is overwritten; otherwise that pile
    // would stay lit.
    StopPhantomAnimation();
    to.SetActiveHighlight(true);
    _highlightContainer = &to;
    if (cards.empty())
        return;
    _demonstratedCard = cards.front();
    _hint = _phantom.CreatePhantomTween(cards, to, hintTiming);
}

void BoosterDisplay::StopPhantomAnimation()
{
    StopHighlightContainer();
    _hint.Kill();
}

void BoosterDisplay::StopHighlightContainer()
{
    if (_highlightContainer)
        _highlightContainer->SetActiveHighlight(false);
    _highlightContainer = nullptr;
    _demonstratedCard = nullptr;
}

} // namespace game
