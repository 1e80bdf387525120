/*
 * Declares an overlay notice that gets its scene parts and its services as two structs of
 * references, so the objects behind them must outlive the view.
 */
#pragma once

#include "bridge/nativeviews/NativeViewBase.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace engine
{
class Button;
class CanvasGroup;
class Localization;
class Node;
class Text;
class Tweens;
} // namespace engine

namespace bridge
{

class IInternetConnection;

/// Tells the player that no video was shown, worded by whether the device is online, and follows the
/// connection while it is shown.
class NoAdsNativeView final : public NativeViewBase
{
public:
    static constexpr std::string_view ClassName = "NoAdsNativeView";

    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& canvasGroup;
        engine::RectTransform& popupPanel;
        engine::Button& submitButton;
        engine::Text& title;
        engine::Node& noAdsDescription;
        engine::Node& noInternetDescription;
    };
    struct Needs
    {
        NativeViewsManager& manager;
        IInternetConnection& internetConnection;
        engine::Tweens& tweens;
        const engine::Localization& texts;
    };

    NoAdsNativeView(engine::Node& node, Parts parts, Needs needs);

    // Sets the title and leaves exactly one of the two descriptions active.
    void PopupView(bool connected);

protected:
    void OnCreate() override;
    void OnBeginShow() override;
    void OnEndHide() override;

private:
    // Takes the back key's path, so a tap also clicks and closes the view on the next frame.
    void OnOkButtonClick() { OnEscape(); }

    Parts _parts;
    Needs _needs;
    // Kept so that the next showing can kill a run that has not finished.
    engine::Sequence _onBeginShowSequence;
    // Held only while the view is shown; OnEndHide resets it.
    engine::Subscription _connectionChanged;
    engine::Subscription _okClicked;
};

} // namespace bridge
