/*
 * Turns lists of cards into card objects from the pool and keeps the pictures on them current.
 * Whatever a deal comes from, its cards pass one by one through Spawn, and then one repaint covers
 * the whole pool. A change of pictures runs the same repaint, but for the changed side alone. The
 * returned vectors hold plain pointers to the pool's objects.
 */
#include "game/controller/GameInitializer.h"

#include "game/controller/ICardPictures.h"
#include "game/deals/DealString.h"
#include "game/model/Deck.h"
#include "game/model/PlayingCard.h"
#include "game/model/PlayingCardPool.h"

namespace game
{

// The handler captures this, so its subscription is held as a member and ends with the object.
GameInitializer::GameInitializer(PlayingCardPool& pool, ICardPictures& pictures)
    : _pool(pool),
      _pictures(pictures),
      _picturesChanged(
          pictures.OnChanged().Subscribe([this](ICardPictures::Side side) { OnCustomizationItemApplied(side); }))
{
}

void GameInitializer::OnCustomizationItemApplied(ICardPictures::Side side)
{
    if (side == ICardPictures::Side::Back)
        UpdateCardBackSprites();
    else
        UpdateCardFacesSprites();
}

PlayingCard& GameInitializer::Spawn(const Card& card, bool faceUp)
{
    // A pooled object can still carry the state of its last use, so card, side and scale are all
    // set again.
    auto& playingCard = *_pool.Spawn();
    playingCard.SetCard(card);
    playingCard.SetVisibleFaceSilent(faceUp);
    playingCard.UpdateView();
    playingCard.ResetScale();
    return playingCard;
}

std::vector<PlayingCard*> GameInitializer::GenerateDeckOfCards(GameMode mode)
{
    Deck deck;
    deck.Initialize(mode);
    return SpawnDeckOfCards(deck.cards);
}

std::vector<PlayingCard*> GameInitializer::SpawnDeckOfCards(const std::vector<Card>& cards)
{
    std::vector<PlayingCard*> spawned;
    for (const auto& card : cards)
        spawned.push_back(&Spawn(card, false));
    // Painting waits until the loop is done, so each call paints the pool once and not once per
    // card.
    OnSpawnedCards();
    return spawned;
}

std::vector<PlayingCard*> GameInitializer::SpawnDeckOfCards(std::string_view deal)
{
    return SpawnDeckOfCards(DealString::Read(deal));
}

std::vector<PlayingCard*> GameInitializer::SpawnDeckOfCards(const std::vector<PlayingCardData>& cards)
{
    std::vector<PlayingCard*> spawned;
    for (const auto& card : cards)
        spawned.push_back(&Spawn(card.card, card.faceUp));
    OnSpawnedCards();
    return spawned;
}

void GameInitializer::OnSpawnedCards()
{
    UpdateCardBackSprites();
    UpdateCardFacesSprites();
}

void GameInitializer::UpdateCardBackSprites()
{
    // One back serves all cards and is fetched once; faces are looked up card by card.
    const auto back = _pictures.Back();
    for (auto* card : _pool.Spawned())
        card->UpdateCardBackSprite(back);
}

void GameInitializer::UpdateCardFacesSprites()
{
    for (auto* card : _pool.Spawned())
        card->UpdateCardFaceSprite(_pictures.Face(card->GetCard().GetShortSpriteName()));
}

void GameInitializer::ClearPool()
{
    _pool.DespawnAll();
}

} // namespace game
