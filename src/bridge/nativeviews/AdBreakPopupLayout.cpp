#include "bridge/nativeviews/AdBreakPopup.h"
#include "bridge/nativeviews/NativeViewLayouts.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ThemeBuilders.h"

namespace bridge
{

namespace
{
using foundation::ThemeBuilders;

constexpr glm::vec2 BodySize{1125, 300};
} // namespace

/// A deep green band across the middle of the table; it takes no touches, play is locked meanwhile. The
/// band is opaque: on a tall screen or a long column it lies over cards, which must not show through.
void BuildAdBreakPopup(engine::Node& root, const NativeViewNeeds& needs)
{
    auto& theme = needs.theme;
    const auto& styles = theme.Styles().styles;
    auto& canvas = AddNativeViewLayer(root);
    auto& body = ThemeBuilders::Place(root, "body", {0.5F, 0.5F}, BodySize);
    theme.Picture(body, "UI/Band");
    auto& icon = ThemeBuilders::Place(body, "icon", {0.5F, 0.5F}, {96, 96}, {-330, 0});
    theme.Picture(icon, "Icons/Video").SetColor(theme.Palette().gold);
    auto& title = ThemeBuilders::Place(body, "titleText", {0.5F, 0.5F}, {600, 90}, {60, 38});
    theme.Label(title, styles.title, theme.Palette().gold, needs.texts.Get("ui.native.ad_break.title"))
        .SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    auto& line = ThemeBuilders::Place(body, "descriptionText", {0.5F, 0.5F}, {600, 60}, {60, -48});
    theme.Label(line, styles.label, theme.Palette().white, needs.texts.Get("ui.native.ad_break.description"))
        .SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    root.AddComponent<AdBreakPopup>(canvas, body.Rect(), needs.manager, needs.tweens);
}

} // namespace bridge
