/*
 * Builds the node tree of the consent view, then adds IdfaCustomPopup to the root with references
 * to the parts it has to change. Title and description start empty, since the view fills them from
 * the text keys of each screen, while the button's label is set here once.
 */
#include "bridge/nativeviews/IdfaCustomPopup.h"
#include "bridge/nativeviews/NativeViewLayouts.h"
#include "engine/resources/Localization.h"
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

constexpr float PanelHeight = 900;
} // namespace

/// A panel with the consent icon, the screen's title and explanation, and continue.
void BuildIdfaCustomPopup(engine::Node& root, const NativeViewNeeds& needs)
{
    auto& theme = needs.theme;
    auto& canvas = AddNativeViewLayer(root);
    auto window = theme.PanelWindow(root, "", PanelHeight);
    auto& icon = ThemeBuilders::Place(window.content, "icon", {0.5F, 1}, {150, 150}, {0, -95});
    theme.Picture(icon, "Icons/Consent").SetColor(theme.Palette().felt);
    auto& line = ThemeBuilders::Place(window.content, "descriptionText", {0.5F, 1}, {820, 300}, {0, -200});
    // With the pivot on its top edge the box hangs down from y = -200 to y = -500, so text starts
    // at the same height whether it is short or long.
    line.Rect().SetPivot({0.5F, 1});
    auto& description = theme.Label(line, theme.Styles().styles.body, theme.Palette().ink, "");
    description.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Top);
    description.SetWrap(true);
    description.SetLineSpacing(theme.Styles().bodyLineHeight);
    auto& next =
        theme.GoldButton(window.actions, "continueButton", needs.texts.Get("ui.native.idfa.buttons.continue"), 560);
    // The view subscribes to the engine's Button, not to the golden button around it, so that
    // component is looked up on the node and must be there.
    root.AddComponent<IdfaCustomPopup>(
        IdfaCustomPopup::Parts{canvas, window.title, description, *next.GetNode().GetComponent<engine::Button>()},
        needs.manager, needs.texts);
}

} // namespace bridge
