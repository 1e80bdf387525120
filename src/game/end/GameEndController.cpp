/*
 * Runs one randomly chosen win animation, with its sound and a delayed hint that it can be
 * skipped. The component's enabled state doubles as the permission to skip, so it is off except
 * between the hint's start and the end of the animation. Normal completion, a skip and a missing
 * animation share one clean-up.
 */
#include "game/end/GameEndController.h"

#include "engine/async/Tasks.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "game/end/CardsWinAnimation.h"
#include "game/end/IWinAnimations.h"

namespace game
{

GameEndController::GameEndController(engine::Node& node, engine::Tasks& tasks, engine::Tweens& tweens,
                                     const engine::Input& input, IWinAnimations& animations,
                                     foundation::AudioProvider& audio, engine::RectTransform& endPathObject,
                                     engine::CanvasGroup& skipGroup)
    : Component(node),
      _tasks(tasks),
      _tweens(tweens),
      _input(input),
      _animations(animations),
      _audio(audio),
      _endPathObject(endPathObject),
      _skipGroup(skipGroup)
{
    SetEnabled(false);
}

engine::Task<> GameEndController::Animate(std::vector<PlayingCard*> cards)
{
    auto choice = _animations.GetRandomActiveCardsWinAnimation();
    _lastAnimationKey = choice.key;
    _playing = choice.animation;
    // Skipping is enabled before the fade begins, so a tap already counts while the hint is still
    // appearing.
    _skipHint = _tweens.NewSequence()
                    .AppendInterval(SkipDelay)
                    .AppendCallback([this] { SetEnabled(true); })
                    .Append(engine::Fade(_tweens, _skipGroup, 1, SkipFade))
                    .SetTarget(Watch());
    _audio.StopEffect();
    _audio.PlayCommon(foundation::Sounds::EndDance);
    co_await _tasks.NextFrame();
    // Without an animation there is no sequence to wait for, so the sound and the pending hint are
    // cleaned up at once.
    if (!_playing)
        co_return OnAnimationEnded();
    _endTween = _playing->StartAnimation(_tweens, cards, _endPathObject).OnComplete([this] { OnAnimationEnded(); });
    co_await _endTween;
}

void GameEndController::OnAnimationEnded()
{
    _audio.StopCommon();
    _audio.SetMusicVolume(1);
    // An animation shorter than the skip delay leaves the hint waiting. Unless killed, it would
    // enable skipping after everything had ended.
    _skipHint.Kill();
    _tweens.Kill(_skipGroup.Watch());
    _skipGroup.SetAlpha(0);
    SetEnabled(false);
}

void GameEndController::Update(const engine::FrameTime&)
{
    // Completing the sequence instead of killing it brings the cards to their rest and ends the
    // wait in the animation task.
    if (_input.PrimaryReleasedThisFrame() && _endTween.IsActive())
        _endTween.Complete();
}

} // namespace game
