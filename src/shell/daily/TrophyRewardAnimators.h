/*
 * Declares the three animators that share the reward popup's motion between them. They hold
 * references to the tween engine and to scene parts and own neither, so both must outlive them.
 * The timings belong together: on the way out all three last 0.35 seconds.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine
{
class Canvas;
class CanvasGroup;
class Image;
class Node;
struct Sprite;
class Tweens;
} // namespace engine

namespace shell
{

/// The reward popup's dimmed background and its content, faded in after one another and out together.
class ContentAnimator
{
public:
    static constexpr double FADING_BACKGROUND_TIME = 0.1;
    static constexpr double FADE_IN_CONTENT_TIME = 0.05;
    static constexpr double FADE_OUT_CONTENT_TIME = 0.1;
    // Counted from the start of hiding. With the 0.1 seconds of the background's fade it ends at
    // 0.35, level with HIDE_TIME and TROPHY_HIDE_MOVE_TIME; change one and the parts no longer
    // finish together.
    static constexpr double FADE_OUT_BACKGROUND_DELAY = 0.25;
    static constexpr engine::Ease FADING_EASE = engine::Ease::InOutSine;

    ContentAnimator(engine::Tweens& tweens, engine::CanvasGroup& background, engine::CanvasGroup& content)
        : _tweens(tweens), _backgroundCanvasGroup(background), _contentCanvasGroup(content)
    {
    }
    void PrepareToShow();
    engine::Sequence Show();
    engine::Sequence Hide();

private:
    engine::Tweens& _tweens;
    engine::CanvasGroup& _backgroundCanvasGroup;
    engine::CanvasGroup& _contentCanvasGroup;
};

/// Two rays of light turning opposite ways behind the cup while the popup shows.
class LightAnimator
{
public:
    static constexpr double FADE_IN_TIME = 0.25;
    static constexpr float SHOW_SCALE_FROM = 1.15F;
    static constexpr float SHOW_SCALE_TO = 1;
    static constexpr double SHOW_SCALE_TIME = 0.35;
    static constexpr double HIDE_TIME = 0.35;
    static constexpr float HIDE_SCALE_TO = 0.75F;
    static constexpr double LIGHTS_ROTATION_TIME = 1.6;
    // Degrees for each LIGHTS_ROTATION_TIME, not for each second: 55 in 1.6 seconds is about 34
    // degrees a second.
    static constexpr glm::vec3 Light1SpeedRotation{0, 0, -55};
    static constexpr glm::vec3 Light2SpeedRotation{0, 0, 55};

    struct Parts
    {
        // The scale is applied to this node, and the alpha to the canvas group beside it.
        engine::Node& groupTransform;
        engine::CanvasGroup& canvasGroup;
        engine::Node& light1View;
        engine::Node& light2View;
    };

    LightAnimator(engine::Tweens& tweens, Parts parts) : _tweens(tweens), _parts(parts) {}
    engine::Sequence Show();
    engine::Sequence Hide();

private:
    engine::Tween Turn(engine::Node& light, glm::vec3 speed);

    engine::Tweens& _tweens;
    Parts _parts;
    // Handles to the endless turns, filled when Show's sequence starts and killed at the end of
    // Hide's.
    engine::Tween _rotation1Tween;
    engine::Tween _rotation2Tween;
};

/// The cup: it grows into the popup, and when the popup goes it flies above everything to the trophy's place on
/// the calendar.
class TrophyAnimator
{
public:
    static constexpr int CANVAS_SORTING_ORDER = 100;
    static constexpr float TROPHY_START_SHOW_SIZE = 1.8F;
    // The cup comes in larger than it rests, shrinking from 1.8 to 1.3 times its native size.
    static constexpr float TROPHY_ON_REWARD_SIZE = 1.3F;
    static constexpr double TROPHY_SHOW_SIZE_TIME = 0.35;
    // Much shorter than the 0.35 seconds of the scaling, so the cup is fully visible for nearly
    // all of its movement.
    static constexpr double TROPHY_FADE_IN_TIME = 0.05;
    static constexpr double TROPHY_HIDE_MOVE_TIME = 0.35;
    static constexpr engine::Ease TROPHY_HIDE_EASE = engine::Ease::InOutSine;

    struct Parts
    {
        engine::Image& cupViewImage;
        engine::Canvas& cupViewCanvas;
        engine::CanvasGroup& cupViewGroup;
    };

    TrophyAnimator(engine::Tweens& tweens, Parts parts) : _tweens(tweens), _parts(parts) {}
    // Must come before Show, which works out its positions from the size of the picture set here.
    void PrepareToShow(std::shared_ptr<const engine::Sprite> cupImage);
    [[nodiscard]] float CalculateTrophyPosition(float scale) const;
    engine::Sequence Show();
    // Reads the target's position and size when it is called, so a target that moves afterwards is
    // not followed.
    engine::Sequence Hide(engine::Node& target);

private:
    engine::Tweens& _tweens;
    Parts _parts;
};

} // namespace shell
