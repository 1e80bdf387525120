/*
 * Builds the tutorial's end dialog from theme parts and registers that builder as a scene template
 * under the window's name. Each build asks for fresh needs, while the theme reference and the
 * settings pointer are kept from registration, so both objects must live as long as the template
 * can be used.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/windows/EndWindowLayouts.h"
#include "shell/windows/TutorialWinWindow.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr float PanelHeight = 760;

void Build(engine::Node& root, ThemeBuilders& theme, const EndWindowNeeds& needs, ISettingsWindow* settings)
{
    auto text = [&needs](std::string_view key) { return needs.texts.Get(key); };
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    auto window = theme.PanelWindow(root, text("ui.tutorial_win.title"), PanelHeight);
    auto& descriptionNode = ThemeBuilders::Place(window.content, "descriptionText", {0.5F, 1}, {780, 220}, {0, -120});
    auto& description = theme.Label(descriptionNode, theme.Styles().styles.body, theme.Palette().ink,
                                    text("ui.tutorial_win.description"));
    description.SetWrap(true);
    description.SetLineSpacing(theme.Styles().bodyLineHeight);
    // A single button needs no sideways offset, so it takes a fixed width instead of a share of
    // the panel.
    auto& next = theme.GoldButton(window.actions, "continueButton", text("ui.tutorial_win.buttons.continue"), 560);
    // Added last, because the component keeps references to the canvas, the group and the button
    // made above.
    root.AddComponent<TutorialWinWindow>(
        needs, settings, TutorialWinWindow::Parts{canvas, group, *next.GetNode().GetComponent<engine::Button>()});
}

} // namespace

void RegisterTutorialWinWindowLayout(engine::Scenes& scenes, ThemeBuilders& theme,
                                     std::function<EndWindowNeeds()> needs, ISettingsWindow* settings)
{
    scenes.RegisterTemplate("Windows/" + std::string(TutorialWinWindow::WindowName),
                            [&theme, needs, settings](engine::Node& root) { Build(root, theme, needs(), settings); });
}

} // namespace shell
