/*
 * Builds the win window's node tree and hands the finished controls to a WinWindow component.
 * RegisterWinWindowLayout stores a builder under the template name that WindowsManager uses to
 * make the window, and Build runs when that template is instantiated. Texts that depend on the
 * result start out empty and are filled by WinWindow before it appears.
 */
#include "engine/resources/Localization.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/gift/GiftLayouts.h"
#include "shell/windows/EndWindowLayouts.h"
#include "shell/windows/WinWindow.h"

#include <cctype>

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr float PanelHeight = WinWindow::PanelHeight;
// The score and time columns are centred at -200 and 200, so with this width they end at -10 and
// 10 and leave 20 units between them.
constexpr float StatWidth = 380;

/// One result: its title, its value in large digits and the best under it.
struct Stat
{
    engine::Text& title;
    engine::Text& value;
    // Null when the statistic was built without a best row, as it is for the moves.
    engine::Text* best;
};

Stat Statistic(ThemeBuilders& theme, engine::Node& content, const std::string& name, float x, float top,
               const std::string& title, bool withBest, const std::string& bestTitle)
{
    const auto& styles = theme.Styles().styles;
    const auto& palette = theme.Palette();
    auto& column = ThemeBuilders::Place(content, name, {0.5F, 1}, {StatWidth, 300}, {x, -top});
    // The top-centre pivot makes the column hang from its anchor point. The parameter top counts
    // downwards from the content's upper edge, which is why it is negated above.
    column.Rect().SetPivot({0.5F, 1});
    auto& titleText =
        theme.Label(ThemeBuilders::Place(column, name + "TitleText", {0.5F, 1}, {StatWidth, 60}, {0, -30}),
                    styles.label, palette.muted, title);
    auto& value = theme.Label(ThemeBuilders::Place(column, name + "Text", {0.5F, 1}, {StatWidth, 90}, {0, -115}),
                              styles.number, palette.ink, "");
    if (!withBest)
        return {titleText, value, nullptr};
    auto& bestRow = ThemeBuilders::Place(column, name + "Best", {0.5F, 1}, {StatWidth, 50}, {0, -200});
    theme.Label(ThemeBuilders::Place(bestRow, "caption", {0.3F, 0.5F}, {150, 50}), styles.caption, palette.muted,
                bestTitle);
    // Named as the window's field ("bestScoreText"), as the rest of the statistic's texts are.
    const auto bestName =
        "best" + std::string(1, static_cast<char>(std::toupper(name.front()))) + name.substr(1) + "Text";
    auto& best =
        theme.Label(ThemeBuilders::Place(bestRow, bestName, {0.68F, 0.5F}, {200, 50}), styles.label, palette.ink, "");
    return {titleText, value, &best};
}

engine::ParticleEffect& Firework(engine::Node& root, engine::Pictures& pictures)
{
    // The origin lies 550 units above the root's centre, half the plain panel height. It does not
    // move when the panel grows for the gift.
    auto& node = ThemeBuilders::Place(root, "firework", {0.5F, 0.5F}, {0, 0}, {0, PanelHeight / 2});
    engine::ParticleSettings settings;
    settings.duration = 2.4F;
    settings.bursts = {{0, 40}, {0.8F, 30}, {1.6F, 30}};
    settings.lifetime = {0.9F, 1.6F};
    settings.speed = {260, 620};
    settings.gravity = {0, -420};
    settings.size = {40, 90};
    settings.endSize = 0.3F;
    settings.spin = {-180, 180};
    settings.startColor = {1, 0.92F, 0.6F, 1};
    // The end colour has zero alpha, so the particles fade out as they age.
    settings.endColor = {1, 0.7F, 0.2F, 0};
    // Activating the node must not start the effect by itself: WinWindow::OnEndShow activates it
    // and then calls Play.
    settings.playOnEnable = false;
    settings.sprite = pictures.Get("Particles/Firework");
    auto& effect = node.AddComponent<engine::ParticleEffect>(settings);
    effect.SetRaycastTarget(false);
    return effect;
}

void Build(engine::Node& root, ThemeBuilders& theme, engine::Pictures& pictures, const EndWindowNeeds& needs)
{
    auto text = [&needs](std::string_view key) { return needs.texts.Get(key); };
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    auto window = theme.PanelWindow(root, text("ui.win_screen.title"), PanelHeight);
    const auto& styles = theme.Styles().styles;
    auto& date = theme.Label(ThemeBuilders::Place(window.content, "dailyDateText", {0.5F, 1}, {800, 60}, {0, -30}),
                             styles.label, theme.Palette().muted, "");
    const auto score = Statistic(theme, window.content, "score", -200, 90, text("ui.win_screen.statistics.score"), true,
                                 text("ui.win_screen.statistics.best_score"));
    const auto time = Statistic(theme, window.content, "time", 200, 90, text("ui.win_screen.statistics.time"), true,
                                text("ui.win_screen.statistics.best_time"));
    const auto moves =
        Statistic(theme, window.content, "moves", 0, 440, text("ui.win_screen.statistics.moves"), false, "");
    // The two buttons and the gap between them fill the width inside the padding. With a width of
    // 1000, a padding of 50 and a gap of 20, each button is 440 wide and sits at -230 or 230,
    // which leaves the gap in the middle.
    const float half = (theme.Measures().windowWidth - 2 * theme.Measures().panelPadding - theme.Measures().gap) / 2;
    auto& menu = theme.PlainButton(window.actions, "mainMenuButton", text("ui.win_screen.buttons.main_menu"), half);
    menu.GetNode().Rect().SetAnchoredPosition({-(half + theme.Measures().gap) / 2, 0});
    auto& next = theme.GoldButton(window.actions, "newGameButton", text("ui.main_screen.buttons.new_deal"), half);
    next.GetNode().Rect().SetAnchoredPosition({(half + theme.Measures().gap) / 2, 0});
    auto& close = theme.RoundButton(window.panel, "closeButton", "Icons/Close").button;
    close.GetNode().Rect().SetAnchors({1, 1}, {1, 1}).SetAnchoredPosition({-40, -40});
    auto& gift = BuildGiftPanel(window.content, theme, needs.tweens, needs.texts, needs.audio);
    auto& firework = Firework(root, pictures);
    firework.GetNode().SetSiblingIndex(1); // over the dimmed screen, behind the panel
    // Parts takes an engine::Button, so it is fetched from the node, while the gold button's own
    // object is still needed for its ButtonText.
    auto* nextButton = next.GetNode().GetComponent<engine::Button>();
    // The fields are filled by position, so this order must follow the declaration in WinWindow.h.
    // Many neighbours are engine::Text references, and swapping two of them would compile and show
    // figures in the wrong place. The best texts can be dereferenced because score and time were
    // built with a best row.
    WinWindow::Parts parts{canvas,      group,       menu,       *nextButton,  close, score.value,
                           *score.best, moves.value, time.value, *time.best,   date,  next.ButtonText(),
                           score.title, time.title,  firework,   window.panel, gift};
    root.AddComponent<WinWindow>(needs, parts);
}

} // namespace

void RegisterWinWindowLayout(engine::Scenes& scenes, ThemeBuilders& theme, engine::Pictures& pictures,
                             std::function<EndWindowNeeds()> needs)
{
    // The theme and the pictures are captured by reference and must outlive the registration. The
    // needs function is copied and called each time the template is built, so its values need not
    // be ready at registration.
    scenes.RegisterTemplate("Windows/" + std::string(WinWindow::WindowName),
                            [&theme, &pictures, needs](engine::Node& root) { Build(root, theme, pictures, needs()); });
}

} // namespace shell
