#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class CanvasGroup;
class Input;
class RectTransform;
class Tasks;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace game
{

class CardsWinAnimation;
class IWinAnimations;
class PlayingCard;

/// Plays the end animation over the won deal's cards. From two seconds after its start, a tap skips it: the
/// cards jump to their rest, face down at the end point.
class GameEndController final : public engine::Component
{
public:
    /// Seconds before a tap may skip the animation.
    static constexpr double SkipDelay = 2;
    static constexpr double SkipFade = 0.3;

    GameEndController(engine::Node& node, engine::Tasks& tasks, engine::Tweens& tweens, const engine::Input& input,
                      IWinAnimations& animations, foundation::AudioProvider& audio,
                      engine::RectTransform& endPathObject, engine::CanvasGroup& skipGroup);

    /// Ends when the animation has completed or been skipped.
    engine::Task<> Animate(std::vector<PlayingCard*> cards);
    [[nodiscard]] const std::string& LastAnimationKey() const { return _lastAnimationKey; }
    [[nodiscard]] bool Skippable() const { return Enabled(); }

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void OnAnimationEnded();

    engine::Tasks& _tasks;
    engine::Tweens& _tweens;
    const engine::Input& _input;
    IWinAnimations& _animations;
    foundation::AudioProvider& _audio;
    engine::RectTransform& _endPathObject;
    engine::CanvasGroup& _skipGroup;
    std::shared_ptr<CardsWinAnimation> _playing;
    engine::Sequence _endTween;
    engine::Sequence _skipHint;
    std::string _lastAnimationKey;
};

} // namespace game
