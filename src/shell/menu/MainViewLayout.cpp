/*
 * Builds the main menu's node tree in code and registers it as the template for the main view's
 * path. When the template is made, Build lays out the rows, the foot and the top corners with the
 * theme's builders, gathers the controls into the controller's parts, then adds the controller and
 * last the view, which holds a reference to it. The score and date labels are made empty here; the
 * controller fills them when the view begins to show.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ScreenEdges.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/menu/MainView.h"
#include "shell/menu/MenuLayouts.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

// Rows of the menu, as shares of the screen's height from the bottom, so that the menu fits every shape from a
// tablet's (1500 units high) to a tall phone's (2436).
constexpr float FirstButtonRow = 0.46F;
constexpr float MainButtonWidth = 660;
// Two of these and the 24-unit gap between them take 884 of the 1125 units across.
constexpr float PairButtonWidth = 430;
constexpr float TopRowInset = 48 + 64;
constexpr float SeedFieldWidth = 360;
constexpr float SeedFieldHeight = 120; // a touch area at least 120 units each way, as every control has

struct Texts
{
    engine::Localization& texts;
    std::string operator()(std::string_view key) const { return texts.Get(key); }
};

// A strip of no height, on whose line the buttons stand. `share` sets the line by the screen's
// height, 0.46 being 690 units of 1500 and about 1121 of 2436; `below` then lowers it by a fixed
// distance, negated because y grows upwards.
engine::Node& Row(engine::Node& parent, std::string name, float share, float below = 0)
{
    auto& row = ThemeBuilders::Place(parent, std::move(name), {0.5F, share}, {1125, 0});
    row.Rect().SetAnchoredPosition({0, -below});
    return row;
}

/// The day and month of today on a small tile at the daily button's left.
std::pair<engine::Text*, engine::Text*> DateTile(ThemeBuilders& theme, engine::Node& button)
{
    auto& tile = ThemeBuilders::Place(button, "dateTile", {0, 0.5F}, {96, 96}, {80, 6});
    theme.Picture(tile, "UI/PanelDark");
    auto& day = theme.Label(ThemeBuilders::Place(tile, "currentDateOnMenu", {0.5F, 0.62F}, {96, 56}),
                            theme.Styles().styles.heading, theme.Palette().white, "");
    auto& month = theme.Label(ThemeBuilders::Place(tile, "currentMonthOnMenu", {0.5F, 0.18F}, {84, 30}),
                              theme.Styles().styles.caption, theme.Palette().onFeltSoft, "");
    month.SetFontSize(22);
    month.SetShrinkToFit(true, 16); // "September" and "December" are wider than the tile
    return {&day, &month};
}

// The parts of the score panel that change later: the whole panel is hidden while there is no
// score, and the number is rewritten.
struct BestScore
{
    engine::Node& panel;
    engine::Text& number;
};

BestScore BestScorePanel(ThemeBuilders& theme, engine::Node& top, const Texts& text)
{
    // Placed by its centre: 48 plus half the width of 360 leaves a 48-unit margin at the left.
    auto& panel = ThemeBuilders::Place(top, "bestScorePanel", {0, 1}, {360, 112}, {48 + 180, -TopRowInset});
    theme.Picture(panel, "UI/PanelDark");
    const auto& styles = theme.Styles().styles;
    theme.Label(ThemeBuilders::Place(panel, "bestScoreTitle", {0.5F, 0.72F}, {320, 40}), styles.caption,
                theme.Palette().onFeltSoft, text("ui.main_screen.best_score"));
    auto& number = theme.Label(ThemeBuilders::Place(panel, "bestScoreText", {0.5F, 0.32F}, {320, 56}), styles.heading,
                               theme.Palette().white, "");
    return {panel, number};
}

engine::TextField& SeedField(const MenuLayoutNeeds& needs, engine::Node& foot, const Texts& text)
{
    auto& theme = needs.theme;
    // The field and its start button are centred as a pair: the field spans -290 to 70 and the
    // button 90 to 290, with 20 units between.
    auto& node = ThemeBuilders::Place(foot, "levelInput", {0.5F, 0}, {SeedFieldWidth, SeedFieldHeight},
                                      {-110, 48 + SeedFieldHeight / 2});
    theme.Picture(node, "UI/InputField").SetRaycastTarget(true);
    auto& valueNode = ThemeBuilders::Fill(node, "value");
    // 24 units clear at each side leave 312 for the text; the placeholder fills this same node and
    // so lines up with the typed number.
    valueNode.Rect().SetOffsetMin({24, 0}).SetOffsetMax({-24, 0});
    const auto& styles = theme.Styles().styles;
    auto& value = theme.Label(valueNode, styles.label, theme.Palette().ink, "");
    auto& hint = theme.Label(ThemeBuilders::Fill(valueNode, "placeholder"), styles.caption, theme.Palette().muted,
                             text("ui.main_screen.seed_placeholder"));
    return node.AddComponent<engine::TextField>(needs.events, needs.input, value, &hint);
}

engine::Button& SeedButton(ThemeBuilders& theme, engine::Node& foot, const Texts& text)
{
    auto& button = theme.PlainButton(foot, "startCustomLevelButton", text("ui.main_screen.buttons.start_seed"), 0);
    button.GetNode().GetComponentInChildren<engine::Text>()->SetFontSize(theme.Styles().styles.label.size);
    auto& rect = button.GetNode().Rect();
    rect.SetAnchors({0.5F, 0}, {0.5F, 0}).SetSizeDelta({200, SeedFieldHeight});
    rect.SetAnchoredPosition({SeedFieldWidth / 2 + 10, 48 + SeedFieldHeight / 2});
    return button;
}

engine::Button& Shifted(engine::Button& button, float x)
{
    button.GetNode().Rect().SetAnchoredPosition({x, 0});
    return button;
}

void Build(engine::Node& root, const MenuLayoutNeeds& needs, const MainMenuController::Needs& controllerNeeds)
{
    auto& theme = needs.theme;
    const Texts text{controllerNeeds.texts};
    const float rowStep = theme.Measures().buttonHeight + theme.Measures().gap;
    auto& canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>(glm::vec2{1125, 2436}, 0.0F);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // Keeps its 2436 units on every shape and is centred, so on a tablet 1500 units high 468 are
    // cut off at the top and the bottom alike.
    auto& felt = ThemeBuilders::Place(root, "background", {0.5F, 0.5F}, {1125, 2436});
    theme.Picture(felt, "Backgrounds/Default");
    PlaceMenuLogo(theme, root);

    auto& first = Row(root, "firstRow", FirstButtonRow);
    auto& play = theme.GoldButton(first, "playButton", text("ui.main_screen.buttons.play"), MainButtonWidth);
    auto& resume = theme.GoldButton(first, "continueButton", text("ui.main_screen.buttons.continue"), MainButtonWidth);
    auto& second = Row(root, "secondRow", FirstButtonRow, rowStep);
    // Its centre is 227 left of the middle. The winnable deal starts in the middle, and the
    // controller moves it the same 227 to the right when this button shows, so the two formulas
    // must stay alike.
    auto& newDeal =
        Shifted(theme.GreenButton(second, "newDealButton", text("ui.main_screen.buttons.new_deal"), PairButtonWidth),
                -(PairButtonWidth / 2 + 12));
    auto& winning =
        theme.GreenButton(second, "winningDealButton", text("ui.no_more_moves.buttons.winning_game"), PairButtonWidth);
    auto& third = Row(root, "thirdRow", FirstButtonRow, rowStep * 2);
    auto& daily = theme.GreenButton(third, "dailyChallengeButton", text("ui.main_screen.buttons.daily_challenge"),
                                    MainButtonWidth);
    const auto [day, month] = DateTile(theme, daily.GetNode());

    // The seed field and its button are anchored to the bottom of this node, so keeping the node
    // clear of the banner moves them with it.
    auto& foot = ThemeBuilders::Fill(root, "foot");
    if (needs.edges)
        needs.edges->KeepClearOfBanner(foot);
    auto& seed = SeedField(needs, foot, text);
    auto& seedButton = SeedButton(theme, foot, text);

    auto& top = ThemeBuilders::Fill(root, "topButtons");
    // The top buttons have a canvas of their own, sorted above the menu's, and a group of their
    // own, so the view can handle them apart from the rest.
    auto& topCanvas = top.AddComponent<engine::Canvas>();
    topCanvas.SetOverrideSorting(true);
    topCanvas.SetSortingOrder(1);
    auto& topGroup = top.AddComponent<engine::CanvasGroup>();
    if (needs.edges)
        needs.edges->KeepInsideSafeArea(top);
    const auto best = BestScorePanel(theme, top, text);
    auto& settings = theme.RoundButton(top, "settingsButton", "Icons/Settings").button;
    settings.GetNode().Rect().SetAnchors({1, 1}, {1, 1}).SetAnchoredPosition({-TopRowInset, -TopRowInset});

    // The order must match the fields of Parts: five of these are plain buttons of one type, and
    // two swapped ones would still compile.
    MainMenuController::Parts parts{play,       resume,     newDeal,     winning, settings, daily,
                                    seedButton, best.panel, best.number, seed,    *day,     *month};
    auto& controller = root.AddComponent<MainMenuController>(controllerNeeds, parts, PairButtonWidth / 2 + 12);
    root.AddComponent<MainView>(needs.tweens, FadingView::Groups{canvas, group, topGroup, topCanvas}, controller,
                                needs.application, needs.log, needs.analytics);
}

} // namespace

engine::Node& PlaceMenuLogo(ThemeBuilders& theme, engine::Node& root)
{
    auto& logo = ThemeBuilders::Place(root, "logo", {0.5F, MenuLogoRow}, MenuLogoSize);
    theme.Picture(logo, "Brand/Quorendil");
    return logo;
}

void RegisterMainViewLayout(engine::Scenes& scenes, MenuLayoutNeeds layout,
                            std::function<MainMenuController::Needs()> controllerNeeds)
{
    // The layout's needs are copied, but most of them are references, so what they refer to must
    // outlive the template. The controller's needs are asked for anew each time the menu is built,
    // which picks up what exists by then.
    scenes.RegisterTemplate(MainViewPath,
                            [layout, controllerNeeds](engine::Node& root) { Build(root, layout, controllerNeeds()); });
}

} // namespace shell
