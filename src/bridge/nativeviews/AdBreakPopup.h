#pragma once

#include "bridge/nativeviews/NativeViewBase.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace engine
{
class Tweens;
}

namespace bridge
{

/// The "ad break" band that slides in from the left before an advert in the middle of a game.
class AdBreakPopup final : public NativeViewBase
{
public:
    static constexpr std::string_view ClassName = "AdBreakPopup";

    AdBreakPopup(engine::Node& node, engine::Canvas& canvas, engine::RectTransform& body, NativeViewsManager& manager,
                 engine::Tweens& tweens);

    engine::Task<> Show() override;
    engine::Task<> Hide() override;

protected:
    void OnCreate() override;
    void OnEndHide() override;

private:
    engine::Task<> SlideTo(glm::vec2 position, double duration, bool easeIn);

    engine::RectTransform& _body;
    engine::Tweens& _tweens;
    glm::vec2 _startPosition{};
    glm::vec2 _endPosition{};
};

} // namespace bridge
