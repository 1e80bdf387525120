/*
 * Builds the node tree of the no-more-moves dialog from theme parts and attaches the window
 * component to its root. Registration stores the builder as a scene template under the window's
 * name. The needs are asked for at each build, not at registration, while the theme is held by
 * reference and must outlive the template.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/windows/EndWindowLayouts.h"
#include "shell/windows/NoMoreMovesWindow.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr float PanelHeight = 760;

void Build(engine::Node& root, ThemeBuilders& theme, const EndWindowNeeds& needs)
{
    auto text = [&needs](std::string_view key) { return needs.texts.Get(key); };
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    auto window = theme.PanelWindow(root, text("ui.no_more_moves.title"), PanelHeight);
    auto& descriptionNode = ThemeBuilders::Place(window.content, "descriptionText", {0.5F, 1}, {780, 220}, {0, -120});
    // Left empty because OnBeginShow writes the text, which depends on the kind of game; the
    // golden button's label below is empty for the same reason.
    auto& description = theme.Label(descriptionNode, theme.Styles().styles.body, theme.Palette().ink, "");
    description.SetWrap(true);
    description.SetLineSpacing(theme.Styles().bodyLineHeight);
    const auto& measures = theme.Measures();
    // Two buttons and one gap share the width inside the paddings: a width of 900, a padding of 50
    // and a gap of 20 would give (900 - 100 - 20) / 2 = 390.
    const float half = (measures.windowWidth - 2 * measures.panelPadding - measures.gap) / 2;
    auto& replay = theme.PlainButton(window.actions, "replayButton", text("ui.no_more_moves.buttons.replay"), half);
    // With those numbers the offsets are -205 and 205, so the buttons sit 410 apart and 20 remains
    // between them.
    replay.GetNode().Rect().SetAnchoredPosition({-(half + measures.gap) / 2, 0});
    auto& next = theme.GoldButton(window.actions, "newGameButton", "", half);
    next.GetNode().Rect().SetAnchoredPosition({(half + measures.gap) / 2, 0});
    auto& close = theme.RoundButton(window.panel, "closeButton", "Icons/Close").button;
    close.GetNode().Rect().SetAnchors({1, 1}, {1, 1}).SetAnchoredPosition({-40, -40});
    NoMoreMovesWindow::Parts parts{
        canvas, group, description, next.ButtonText(), close, *next.GetNode().GetComponent<engine::Button>(), replay};
    root.AddComponent<NoMoreMovesWindow>(needs, parts);
}

} // namespace

void RegisterNoMoreMovesWindowLayout(engine::Scenes& scenes, ThemeBuilders& theme,
                                     std::function<EndWindowNeeds()> needs)
{
    scenes.RegisterTemplate("Windows/" + std::string(NoMoreMovesWindow::WindowName),
                            [&theme, needs](engine::Node& root) { Build(root, theme, needs()); });
}

} // namespace shell
