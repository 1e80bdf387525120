/*
 * Drives a waiting notice: the description line follows the state it is given, and the cards run a
 * looping animation while the notice shows. OnBeginShow builds the loop and keeps its handle, and
 * OnEndHide uses that handle to stop it.
 */
#include "bridge/nativeviews/PleaseWaitPopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Text.h"

namespace bridge
{

PleaseWaitPopup::PleaseWaitPopup(engine::Node& node, Parts parts, NativeViewsManager& manager, engine::Tweens& tweens)
    : NativeViewBase(node, parts.canvas, manager), _parts(std::move(parts)), _tweens(tweens)
{
}

void PleaseWaitPopup::SetDescriptionText(State state)
{
    if (state == State::NewDeal)
        _parts.description.SetText("Looking for the best deal");
    else if (state == State::Ad)
        _parts.description.SetText("Game will start after ad");
}

/// The cards fade in one after another, then bounce one after another, then rest, for as long as it shows.
void PleaseWaitPopup::OnBeginShow()
{
    NativeViewBase::OnBeginShow();
    _animationSequence.Kill();
    auto sequence = _tweens.NewSequence();
    for (auto* card : _parts.cards)
        sequence.Append(engine::Fade(_tweens, *card, 1, FADE_DURATION).From(0.0F));
    for (auto* card : _parts.cards)
    {
        auto& rect = card->Rect();
        // The shrink back starts on completion, outside the sequence, so the next card already
        // grows while this one settles.
        sequence.Append(engine::Scale(_tweens, rect, MAX_SCALE, SCALE_DURATION).OnComplete([this, &rect] {
            engine::Scale(_tweens, rect, 1.0F, SCALE_DURATION / 2);
        }));
    }
    // With four cards a round lasts 4 x 0.15 s of fading, 4 x 0.2 s of growing and 0.5 s of rest,
    // 1.9 s in all. Loop count -1 repeats it without end, hence the Kill calls.
    sequence.AppendInterval(0.5).SetLoops(-1).SetTarget(GetNode().Watch());
    _animationSequence = sequence;
}

void PleaseWaitPopup::OnEndHide()
{
    NativeViewBase::OnEndHide();
    _animationSequence.Kill();
    // A card may be caught in mid-bounce, so its scale is reset, after the Kill that stops the
    // sequence from growing it again.
    for (auto* card : _parts.cards)
        card->Rect().SetLocalScale({1, 1, 1});
}

} // namespace bridge
