#pragma once

#include "foundation/pools/DespawnAllMemoryPool.h"

#include <functional>

namespace game
{

class PlayingCard;

/// The scene's 52 card objects, made once and reused for every deal. A card handed out is active, still,
/// upright and at unit scale, whatever its last deal left on it; a card given back is hidden and in no pile.
class PlayingCardPool final : public foundation::DespawnAllMemoryPool<PlayingCard*>
{
public:
    static constexpr int InitialSize = 52;

    /// `factory` makes one card object under the cards' parent.
    explicit PlayingCardPool(const std::function<PlayingCard*()>& factory, int initialSize = InitialSize);

protected:
    void OnSpawned(PlayingCard* card) override;
    void OnDespawned(PlayingCard* card) override;
};

} // namespace game
