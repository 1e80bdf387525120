/*
 * Builds the tutorial offer as a welcome screen, with a logo, a panel below it and two buttons
 * side by side, and registers the builder as a scene template. The theme and the texts are
 * captured by reference and must outlive the template. The needs are asked for at each build, so a
 * table connected after registration can still reach the window.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/menu/MenuLayouts.h"
#include "shell/windows/EndWindowLayouts.h"
#include "shell/windows/TutorialWindow.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr float PanelHeight = 680;

/// The offer is the first screen of a first launch, with nothing under it to dim: it shows the game's name
/// where the menu has it, over the bare felt, and its panel below.
void WelcomeOnTheFelt(engine::Node& root, ThemeBuilders& theme, engine::Node& panel)
{
    root.FindChild("dim")->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0}); // still takes the touches
    PlaceMenuLogo(theme, root);
    // The panel hangs by its top edge from the logo's row, lowered by half the logo's height and
    // one gap. A logo 200 high and a gap of 20 would give -(100 + 20) = -120, which clears a logo
    // centred on that row.
    panel.Rect()
        .SetAnchors({0.5F, MenuLogoRow}, {0.5F, MenuLogoRow})
        .SetPivot({0.5F, 1})
        .SetAnchoredPosition({0, -(MenuLogoSize.y / 2 + theme.Measures().gap)});
}

void Build(engine::Node& root, ThemeBuilders& theme, const engine::Localization& texts, TutorialWindow::Needs needs)
{
    auto text = [&texts](std::string_view key) { return texts.Get(key); };
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    auto window = theme.PanelWindow(root, text("ui.tutorial_window.title"), PanelHeight);
    // Has to follow the layer and the panel, because it looks up the child named "dim" and moves
    // the finished panel.
    WelcomeOnTheFelt(root, theme, window.panel);
    auto& descriptionNode = ThemeBuilders::Place(window.content, "descriptionText", {0.5F, 1}, {780, 260}, {0, -120});
    auto& description = theme.Label(descriptionNode, theme.Styles().styles.body, theme.Palette().ink,
                                    text("ui.tutorial_window.description"));
    description.SetWrap(true);
    description.SetLineSpacing(theme.Styles().bodyLineHeight);
    // This group covers just the row of actions, which lets the window fade its buttons apart from
    // the panel.
    auto& buttons = window.actions.AddComponent<engine::CanvasGroup>();
    const auto& measures = theme.Measures();
    // Half of what the paddings and one gap leave: 900 wide with a padding of 50 and a gap of 20
    // would give 390 for each button, and offsets of -205 and 205.
    const float half = (measures.windowWidth - 2 * measures.panelPadding - measures.gap) / 2;
    auto& skip = theme.PlainButton(window.actions, "skipButton", text("ui.tutorial_window.buttons.skip"), half);
    skip.GetNode().Rect().SetAnchoredPosition({-(half + measures.gap) / 2, 0});
    auto& start = theme.GoldButton(window.actions, "startButton", text("ui.tutorial_window.buttons.start"), half);
    start.GetNode().Rect().SetAnchoredPosition({(half + measures.gap) / 2, 0});
    root.AddComponent<TutorialWindow>(
        needs, TutorialWindow::Parts{canvas, group, buttons, *start.GetNode().GetComponent<engine::Button>(), skip});
}

} // namespace

void RegisterTutorialWindowLayout(engine::Scenes& scenes, ThemeBuilders& theme, const engine::Localization& texts,
                                  std::function<TutorialWindow::Needs()> needs)
{
    scenes.RegisterTemplate("Windows/" + std::string(TutorialWindow::WindowName),
                            [&theme, &texts, needs](engine::Node& root) { Build(root, theme, texts, needs()); });
}

} // namespace shell
