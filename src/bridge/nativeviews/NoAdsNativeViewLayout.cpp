/*
 * Builds the no-ads view under a given root node: a canvas layer, a fading group, a panel with an
 * icon, two explanations and an OK button. The finished parts go to a NoAdsNativeView component
 * together with the services it works with. Both explanations are built on each call and in the
 * same place; the builder itself does not pick between them.
 */
#include "bridge/nativeviews/NativeViewLayouts.h"
#include "bridge/nativeviews/NoAdsNativeView.h"
#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"

namespace bridge
{

namespace
{
using foundation::ThemeBuilders;

constexpr float PanelHeight = 760;

engine::Node& Description(const NativeViewNeeds& needs, engine::Node& content, const char* name, const char* key)
{
    auto& theme = needs.theme;
    // The pivot set below puts the node's top edge at the given y, so the text hangs from -190
    // down to -390 and short texts start at the same height as long ones. The icon above is
    // centred at -80 and ends at -140.
    auto& node = ThemeBuilders::Place(content, name, {0.5F, 1}, {800, 200}, {0, -190});
    node.Rect().SetPivot({0.5F, 1});
    auto& text = theme.Label(node, theme.Styles().styles.body, theme.Palette().ink, needs.texts.Get(key));
    text.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Top);
    text.SetWrap(true);
    text.SetLineSpacing(theme.Styles().bodyLineHeight);
    return node;
}
} // namespace

/// A panel with the video icon, the title and one of two explanations, and an OK.
void BuildNoAdsNativeView(engine::Node& root, const NativeViewNeeds& needs)
{
    auto& theme = needs.theme;
    auto& canvas = AddNativeViewLayer(root);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto window = theme.PanelWindow(root, "", PanelHeight);
    auto& icon = ThemeBuilders::Place(window.content, "icon", {0.5F, 1}, {120, 120}, {0, -80});
    theme.Picture(icon, "Icons/Video").SetColor(theme.Palette().muted);
    auto& noAds = Description(needs, window.content, "noAdsDescription", "ui.native.no_ads.no_ads_description");
    auto& noInternet =
        Description(needs, window.content, "noInternetDescription", "ui.native.no_ads.no_internet_description");
    auto& ok = theme.GoldButton(window.actions, "submitButton", needs.texts.Get("ui.native.no_ads.buttons.ok"), 480);
    // Parts holds references, so the component is added last, when each part exists. GoldButton
    // returns its wrapper; the plain Button is fetched from the same node, which must carry one.
    root.AddComponent<NoAdsNativeView>(
        NoAdsNativeView::Parts{canvas, group, window.panel.Rect(), *ok.GetNode().GetComponent<engine::Button>(),
                               window.title, noAds, noInternet},
        NoAdsNativeView::Needs{needs.manager, needs.internet, needs.tweens, needs.texts});
}

} // namespace bridge
