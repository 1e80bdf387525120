#pragma once

#include "bridge/nativeviews/IdfaSequenceConfig.h"
#include "bridge/nativeviews/NativeViewBase.h"
#include "engine/core/Event.h"

#include <string_view>

namespace engine
{
class Button;
class Localization;
class Text;
} // namespace engine

namespace bridge
{

/// The consent screens before the system's tracking prompt, one after another, a tap on continue each.
class IdfaCustomPopup final : public NativeViewBase
{
public:
    static constexpr std::string_view ClassName = "IdfaCustomPopup";

    struct Parts
    {
        engine::Canvas& canvas;
        engine::Text& title;
        engine::Text& description;
        engine::Button& continueButton;
    };

    IdfaCustomPopup(engine::Node& node, Parts parts, NativeViewsManager& manager, const engine::Localization& texts);

    /// Starts again at the first screen.
    void Init(IdfaSequence sequence);
    void UpdatePopupView(const IdfaScreenInfo& info);
    [[nodiscard]] bool AbleToOpenNativePopup() const;

    /// The player stepped through the last screen; raised once the view has hidden.
    engine::Event<> OnComplete;
    /// The view has hidden, however it was closed: the last screen, the back key or another overlay view.
    engine::Event<> OnClosed;

protected:
    void OnBeginShow() override;
    void OnEndHide() override;

private:
    void Continue();
    engine::Task<> CompletePopupSequence();

    Parts _parts;
    const engine::Localization& _texts;
    IdfaSequence _sequence;
    std::size_t _variantId = 0;
    engine::Subscription _continueClicked;
};

} // namespace bridge
