/*
 * Puts a card to rest both when it is handed out and when it is given back, so no tween or pose
 * carries over between deals.
 */
#include "game/model/PlayingCardPool.h"

#include "engine/scene/Node.h"
#include "game/model/PlayingCard.h"

namespace game
{

namespace
{

void Rest(PlayingCard& card)
{
    // Tweens go first, or a running one could undo the resets below. The highlight's pulse has its
    // own target and needs the separate stop.
    card.KillTweens();
    card.StopHighlight();
    card.ResetRotations();
    card.ResetScale();
}

} // namespace

PlayingCardPool::PlayingCardPool(const std::function<PlayingCard*()>& factory, int initialSize)
    : DespawnAllMemoryPool(
          [factory] {
              auto* card = factory();
              card->GetNode().SetActive(false);
              return card;
          },
          initialSize)
{
}

void PlayingCardPool::OnSpawned(PlayingCard* card)
{
    Rest(*card);
    card->GetNode().SetActive(true);
}

void PlayingCardPool::OnDespawned(PlayingCard* card)
{
    Rest(*card);
    card->SetContainer(nullptr);
    card->GetNode().SetActive(false);
}

} // namespace game
