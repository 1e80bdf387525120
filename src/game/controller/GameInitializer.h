#pragma once

#include "engine/core/Event.h"
#include "game/controller/ICardPictures.h"
#include "game/model/Card.h"
#include "game/model/GameMode.h"
#include "game/save/PlayingCardData.h"

#include <string_view>
#include <vector>

namespace game
{

class PlayingCard;
class PlayingCardPool;

/// Takes card objects from the pool and gives them their cards: from the ordered deck, from a deal string
/// or from a saved pile. Every card handed out lies face down at unit scale and wears the active pictures,
/// which it changes with them.
class GameInitializer
{
public:
    GameInitializer(PlayingCardPool& pool, ICardPictures& pictures);

    /// The ordered deck of the mode, face down.
    std::vector<PlayingCard*> GenerateDeckOfCards(GameMode mode);
    std::vector<PlayingCard*> SpawnDeckOfCards(const std::vector<Card>& cards);
    /// The cards of a deal string, in its order.
    std::vector<PlayingCard*> SpawnDeckOfCards(std::string_view deal);
    /// A saved pile: each card with its saved side up.
    std::vector<PlayingCard*> SpawnDeckOfCards(const std::vector<PlayingCardData>& cards);

    /// The same as `SpawnDeckOfCards` of the deal; no flow of the game needs it.
    std::vector<PlayingCard*> GenerateDeckOfCards(std::string_view deal) { return SpawnDeckOfCards(deal); }
    /// Repaints every card handed out with the active pictures.
    void OnSpawnedCards();

    /// Other faces or another back were chosen: the cards on the table change at once.
    void OnCustomizationItemApplied(ICardPictures::Side side);
    void UpdateCardBackSprites();
    void UpdateCardFacesSprites();
    /// Gives every card back to the pool at once.
    void ClearPool();

private:
    PlayingCard& Spawn(const Card& card, bool faceUp);

    PlayingCardPool& _pool;
    ICardPictures& _pictures;
    engine::Subscription _picturesChanged;
};

} // namespace game
