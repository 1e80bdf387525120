/*
 * Decides which cards a foundation takes, refreshes the state of its cards and plays the landing
 * effect. Ordinary placement goes through `PlacementRules`, while a tutorial placement, when set,
 * answers alone. The effect is a coroutine that borrows from the shared pool and gives back after
 * a delay.
 */
#include "game/model/SuitPile.h"

#include "engine/async/Tasks.h"
#include "engine/core/Handle.h"
#include "engine/scene/Node.h"
#include "foundation/audio/FoundationSoundManager.h"
#include "foundation/audio/VibrationController.h"
#include "game/model/ITutorialPlacement.h"
#include "game/model/PlayingCard.h"
#include "game/model/SuitParticleEffect.h"
#include "game/rules/PlacementRules.h"

#include <vector>

namespace game
{

SuitPile::SuitPile(engine::Node& node, engine::Tweens& tweens, engine::Graphic& highlight, SuitPileEffects effects)
    : CardPile(node, tweens, highlight), _effects(std::move(effects))
{
}

bool SuitPile::CanAddCards(std::span<PlayingCard* const> cards)
{
    if (_tutorialMode)
        return _tutorialMode->CanAddCards(*this, cards);
    std::vector<Card> run;
    for (const auto* card : cards)
        run.push_back(card->GetCard());
    // Both pointers are null together on an empty pile, as `FoundationAccepts` expects.
    const Card* bottom = Empty() ? nullptr : &_cards.front()->GetCard();
    const Card* top = Empty() ? nullptr : &Top()->GetCard();
    return PlacementRules::FoundationAccepts(bottom, top, run);
}

void SuitPile::UpdateCardsInfo()
{
    for (auto* card : _cards)
    {
        card->SetVisibleFaceShadow(false);
        card->UpdateView();
        card->SetInteractable(card == Top());
        card->SetCanMove(card == Top());
    }
    // Raised on each refresh that finds thirteen cards, not just on the first, so listeners must
    // bear repeats.
    if (_cards.size() == 13)
        OnFill.Raise();
}

engine::Task<> SuitPile::SpawnSuitVfx(Suit suit)
{
    auto* effect = _effects.pool.Spawn();
    effect->SetVfxView(suit);
    auto& node = effect->GetNode();
    // The reset is made while the effect is a child of the pile, so zero means the pile's own
    // origin; only then does it move to the front layer.
    node.SetParent(GetNode(), false);
    node.Rect().SetLocalPosition({0, 0, 0});
    node.Rect().SetLocalScale({1, 1, 0});
    node.SetParent(_effects.frontLayer, true);
    _effects.sound.PlayHitFoundationSound(_effects.autosolving());
    _effects.vibration.Pop();
    // The effect may be destroyed during the wait, so the handle is asked before the raw pointer
    // is used again. The pool is bound to a local as well, so nothing after the wait reads a
    // member of the pile.
    engine::Handle<SuitParticleEffect> kept(effect);
    auto& pool = _effects.pool;
    co_await _effects.tasks.Delay(EffectLife);
    if (kept.Get() != nullptr)
        pool.Despawn(effect);
}

} // namespace game
