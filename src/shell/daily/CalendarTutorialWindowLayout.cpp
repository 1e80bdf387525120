/*
 * Builds the calendar tutorial's window from code whenever its registered template is
 * instantiated. Build lays a panel on a fading layer, puts two overlapping pages in its content
 * and two buttons in its action row, and adds a swipe listener to the root. The window component
 * comes last and receives references to these pieces, which it then shows, hides and fades.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/daily/CalendarLayoutNeeds.h"
#include "shell/daily/CalendarLayouts.h"
#include "shell/daily/CalendarTutorialWindow.h"
#include "shell/daily/SwipeController.h"
#include "shell/windows/FadingWindow.h"

#include <fmt/format.h>

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr float PanelHeight = 980;
// Offsets run down from the page's top edge. A picture centred at -160 and 222 high reaches down
// to -160 - 111 = -271, which stays above the title's row at -340.
constexpr float PictureRow = -160;
/// The descriptions take the panel's whole inner width, so that their short sentences end on a full line.
constexpr float DescriptionWidth = 848;

/// One page: a picture of what it tells above its title and description.
engine::CanvasGroup& Page(ThemeBuilders& theme, engine::Node& content, const engine::Localization& texts, int page,
                          const std::string& picture, glm::vec2 pictureSize)
{
    // Both pages fill the same content node and so lie over each other; the window keeps them
    // apart by switching and fading them.
    auto& node = ThemeBuilders::Fill(content, fmt::format("page{}", page));
    // A group for each page lets it fade on its own, apart from the group that fades the whole
    // window.
    auto& group = node.AddComponent<engine::CanvasGroup>();
    // Both pages' pictures stand in one box above the title, centred in it, so that the title never moves.
    theme.Picture(ThemeBuilders::Place(node, "picture", {0.5F, 1}, pictureSize, {0, PictureRow}), picture);
    const auto& styles = theme.Styles().styles;
    // Page 2 with "title" gives "ui.calendar_tutorial.page_2.title", so a further page needs texts
    // under its own number.
    auto key = [page](const char* part) { return fmt::format("ui.calendar_tutorial.page_{}.{}", page, part); };
    theme.Label(ThemeBuilders::Place(node, "title", {0.5F, 1}, {760, 70}, {0, -340}), styles.heading,
                theme.Palette().ink, texts.Get(key("title")));
    auto& text = theme.Label(ThemeBuilders::Place(node, "description", {0.5F, 1}, {DescriptionWidth, 200}, {0, -480}),
                             styles.body, theme.Palette().muted, texts.Get(key("description")));
    text.SetWrap(true);
    text.SetLineSpacing(theme.Styles().bodyLineHeight);
    return group;
}

void Build(engine::Node& root, const CalendarLayoutNeeds& needs)
{
    auto& theme = needs.theme;
    const auto& texts = needs.controller.texts;
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    auto window = theme.PanelWindow(root, texts.Get("ui.calendar_screen.title"), PanelHeight);
    auto& first = Page(theme, window.content, texts, 1, "Calendar/Star", {192, 200});
    auto& second = Page(theme, window.content, texts, 2, "Trophies/01.3", {188, 222});
    // Both buttons share the action row at the same width; TurnTo leaves one of them active,
    // according to the page.
    auto& next = theme.GoldButton(window.actions, "nextButton", texts.Get("ui.calendar_tutorial.buttons.next"), 480);
    auto& ok = theme.GoldButton(window.actions, "okButton", texts.Get("ui.calendar_tutorial.buttons.ok"), 480);
    auto& swipe = root.AddComponent<SwipeController>(needs.input);
    auto& nextButton = ButtonOf(next);
    auto& okButton = ButtonOf(ok);
    // Parts holds references, so the pages, buttons and swipe listener must exist before this
    // component is added.
    root.AddComponent<CalendarTutorialWindow>(
        CalendarTutorialWindow::Needs{needs.view.tasks, needs.view.tweens, needs.view.windowsManager, needs.view.audio},
        CalendarTutorialWindow::Parts{canvas, group, first, second, nextButton, okButton, swipe});
}

} // namespace

// The needs are asked for inside the template, at each build, and not at registration. What the
// caller connects after registering is therefore still seen by the window.
void RegisterCalendarTutorialWindowLayout(engine::Scenes& scenes, std::function<CalendarLayoutNeeds()> needs)
{
    scenes.RegisterTemplate("Windows/" + std::string(CalendarTutorialWindow::WindowName),
                            [needs](engine::Node& root) { Build(root, needs()); });
}

} // namespace shell
