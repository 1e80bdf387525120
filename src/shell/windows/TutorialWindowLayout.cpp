#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/windows/EndWindowLayouts.h"
#include "shell/windows/TutorialWindow.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr float PanelHeight = 680;

void Build(engine::Node& root, ThemeBuilders& theme, const engine::Localization& texts, TutorialWindow::Needs needs)
{
    auto text = [&texts](std::string_view key) { return texts.Get(key); };
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    auto window = theme.PanelWindow(root, text("ui.tutorial_window.title"), PanelHeight);
    auto& descriptionNode = ThemeBuilders::Place(window.content, "descriptionText", {0.5F, 1}, {780, 260}, {0, -120});
    auto& description = theme.Label(descriptionNode, theme.Styles().styles.body, theme.Palette().ink,
                                    text("ui.tutorial_window.description"));
    description.SetWrap(true);
    description.SetLineSpacing(theme.Styles().bodyLineHeight);
    auto& buttons = window.actions.AddComponent<engine::CanvasGroup>();
    const auto& measures = theme.Measures();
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
