/*
 * Holds a card's state and animates its pictures. The side is stored at once, but the pictures
 * follow later: `Flip` turns them edge-on, and `FinishFlip` then swaps them and turns them flat.
 * The shake and the flip work on the pictures' own rectangles, so they can run while the card
 * itself slides. Tweens are stopped by the target they are bound to, which is why the kill methods
 * go through several targets.
 */
#include "game/model/PlayingCard.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "game/model/ICardContainer.h"

#include <algorithm>
#include <array>

namespace game
{
namespace
{

constexpr float ShakeOffset = 13;
constexpr double ShakeStep = 0.04;
constexpr double ShakeSettle = 0.02;
// Six swings of 0.04 s and the 0.02 s settle take 0.26 s. The last swing ends at -13, so the
// settle is what brings the pictures back to 0.
constexpr int ShakeSwings = 6;

engine::RectTransform& RectOf(const engine::Graphic& graphic)
{
    return graphic.GetNode().Rect();
}

} // namespace

PlayingCard::PlayingCard(engine::Node& node, engine::Tweens& tweens, PlayingCardParts parts)
    : Component(node), _tweens(tweens), _parts(parts), _highlight(tweens, parts.highlight)
{
}

void PlayingCard::SetVisibleFace(bool value)
{
    // Setting the same side again starts no flip and refreshes nothing, so a caller that changed
    // only the shading must call `UpdateView` itself.
    if (value == _visibleFace)
        return;
    _visibleFace = value;
    Flip();
}

void PlayingCard::SetInteractable(bool value)
{
    _interactable = value;
    // The hit-test graphic alone is switched; the card's pictures are built not to take touches.
    _parts.hitTest.SetRaycastTarget(value);
}

void PlayingCard::SetDropShadow(bool value)
{
    _parts.drop.GetNode().SetActive(value);
}

bool PlayingCard::DropsShadow() const
{
    return _parts.drop.GetNode().ActiveSelf();
}

void PlayingCard::UpdateView()
{
    _parts.back.GetNode().SetActive(!_visibleFace);
    _parts.face.GetNode().SetActive(_visibleFace);
    _parts.shadow.GetNode().SetActive(_visibleFace && _visibleFaceShadow);
    _parts.shadow.SetAlpha(ShadowAlpha());
}

void PlayingCard::UpdateCardFaceSprite(std::shared_ptr<const engine::Sprite> face)
{
    _parts.face.SetSprite(std::move(face));
    _parts.face.SetNativeSize();
}

void PlayingCard::UpdateCardBackSprite(std::shared_ptr<const engine::Sprite> back)
{
    _parts.back.SetSprite(std::move(back));
    _parts.back.SetNativeSize();
}

void PlayingCard::GetMoveCards(std::vector<PlayingCard*>& result) const
{
    if (!_container)
        return;
    // In a pile of five, the card at index 2 appends those at 2, 3 and 4. What `result` already
    // holds is kept, and a card that is not found gives an empty range.
    const auto& cards = _container->PlayingCards();
    const auto self = std::ranges::find(cards, this);
    result.insert(result.end(), self, cards.end());
}

void PlayingCard::OnDrag(glm::vec2 delta)
{
    Rect().SetAnchoredPosition(Rect().AnchoredPosition() + delta);
}

void PlayingCard::ChangeParent(engine::Node& newParent)
{
    GetNode().SetParent(newParent, true);
}

void PlayingCard::StartHighlight()
{
    _highlight.Start();
}

void PlayingCard::StopHighlight()
{
    _highlight.Stop();
}

void PlayingCard::Shake()
{
    // A shake cut short may leave the pictures off centre. The new one still ends at 0, because
    // its targets are fixed offsets rather than steps from the current place.
    _cardShake.Kill();
    _cardShake = _tweens.NewSequence().SetTarget(Watch());
    for (int swing = 0; swing < ShakeSwings; ++swing)
    {
        const float x = swing % 2 == 0 ? ShakeOffset : -ShakeOffset;
        _cardShake.Append(engine::MoveAnchoredX(_tweens, FaceTransform(), x, ShakeStep).SetEase(engine::Ease::Linear))
            .Join(engine::MoveAnchoredX(_tweens, ShadowTransform(), x, ShakeStep).SetEase(engine::Ease::Linear));
    }
    _cardShake.Append(engine::MoveAnchoredX(_tweens, FaceTransform(), 0, ShakeSettle).SetEase(engine::Ease::Linear))
        .Join(engine::MoveAnchoredX(_tweens, ShadowTransform(), 0, ShakeSettle).SetEase(engine::Ease::Linear));
}

void PlayingCard::ResetRotations()
{
    for (auto* rect : {&ShadowTransform(), &BackTransform(), &FaceTransform()})
        rect->SetLocalEulerAngles({});
}

void PlayingCard::ResetScale()
{
    Rect().SetLocalScale(glm::vec3(1));
}

void PlayingCard::KillTweens()
{
    // This target carries the flip and shake sequences. The card's node, the picture nodes and the
    // veil's fade are separate targets and are stopped one by one below. Killing leaves the
    // pictures at the angle they had reached, so `ResetRotations` belongs after it.
    _tweens.Kill(Watch());
    _tweens.Kill(GetNode().Watch());
    for (auto* rect : {&ShadowTransform(), &BackTransform(), &FaceTransform()})
        _tweens.Kill(rect->GetNode().Watch());
    _tweens.Kill(_parts.shadow.Watch());
}

void PlayingCard::KillMoveTweens()
{
    _tweens.Kill(GetNode().Watch());
}

engine::RectTransform& PlayingCard::FaceTransform() const
{
    return RectOf(_parts.face);
}

engine::RectTransform& PlayingCard::BackTransform() const
{
    return RectOf(_parts.back);
}

engine::RectTransform& PlayingCard::ShadowTransform() const
{
    return RectOf(_parts.shadow);
}

// An earlier flip is left to run: both halves end at 0°, so the card always comes to rest flat.
void PlayingCard::Flip()
{
    // All three pictures turn together, hidden ones included, so whichever is shown after the swap
    // is already edge-on.
    auto edgeOn = _tweens.NewSequence().SetTarget(Watch());
    for (auto* rect : {&ShadowTransform(), &BackTransform(), &FaceTransform()})
        edgeOn.Join(engine::Rotate(_tweens, *rect, {0, 90, 0}, FLIP_SPEED).From(glm::vec3{}));
    _flipSequence = edgeOn.OnComplete([this] { FinishFlip(); });
}

void PlayingCard::FinishFlip()
{
    // At 90° the pictures are edge-on, so the swap is not seen. It uses the side stored now, which
    // may have changed since the flip began.
    UpdateView();
    const float alpha = ShadowAlpha();
    auto flat = _tweens.NewSequence().SetTarget(Watch());
    for (auto* rect : {&ShadowTransform(), &BackTransform(), &FaceTransform()})
        flat.Join(engine::Rotate(_tweens, *rect, {}, FLIP_SPEED));
    // The veil fades from 0 to 1 on a shaded, face-up card and from 1 to 0 otherwise. `UpdateView`
    // has just hidden it in the second case, so it is made active again for the fade to show.
    flat.Join(engine::Fade(_tweens, _parts.shadow, alpha, FLIP_SPEED).From(1 - alpha).OnStart([this] {
        _parts.shadow.GetNode().SetActive(true);
    }));
    _flipSequence = flat;
}

} // namespace game
