#pragma once

#include "bridge/nativeviews/NativeViewBase.h"
#include "engine/tween/Tween.h"

#include <string_view>
#include <vector>

namespace engine
{
class Image;
class Text;
class Tweens;
} // namespace engine

namespace bridge
{

/// The notice before a start-of-deal advert: "looking for the best deal" while one loads, then "game will
/// start after ad", over a row of cards that light up and bounce in turn.
class PleaseWaitPopup final : public NativeViewBase
{
public:
    static constexpr std::string_view ClassName = "PleaseWaitPopup";
    static constexpr float MAX_SCALE = 1.1F;
    static constexpr double SCALE_DURATION = 0.2;
    static constexpr double FADE_DURATION = 0.15;

    enum class State
    {
        NewDeal = 0,
        Ad = 1,
    };

    struct Parts
    {
        engine::Canvas& canvas;
        std::vector<engine::Image*> cards;
        engine::Text& description;
    };

    PleaseWaitPopup(engine::Node& node, Parts parts, NativeViewsManager& manager, engine::Tweens& tweens);

    void SetDescriptionText(State state);

protected:
    void OnBeginShow() override;
    void OnEndHide() override;

private:
    Parts _parts;
    engine::Tweens& _tweens;
    engine::Sequence _animationSequence;
};

} // namespace bridge
