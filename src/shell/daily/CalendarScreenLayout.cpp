/*
 * Builds the calendar's node tree in code and joins it to its controllers and view.
 * RegisterCalendarScreenLayout stores a template, and running it calls Build, which makes the top
 * row, the month grid, the progress row and the play row in turn. Each step leaves what later
 * steps need in a Built, which then moves into a component on the root. The month controller, the
 * screen controller and the view are created last, as they take references to those parts.
 */
#include "engine/resources/Localization.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ScreenEdges.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/daily/CalendarLayoutNeeds.h"
#include "shell/daily/CalendarLayouts.h"
#include "shell/daily/CalendarPlayButton.h"
#include "shell/daily/DailyProgressPanel.h"
#include "shell/daily/DailyStamp.h"
#include "shell/daily/DayView.h"
#include "shell/daily/MonthView.h"
#include "shell/daily/MonthViewController.h"
#include "shell/daily/RewardSparks.h"
#include "shell/daily/SwipeController.h"
#include "shell/daily/TrophyPanel.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/WindowsManager.h"

#include <fmt/format.h>

#include <cassert>

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

// The calendar in rows, as shares of the screen's height from the bottom, so that it fits every shape from a
// tablet's (1500 units high) to a tall phone's (2436); the top row keeps to the top.
constexpr float TopRowInset = 112;
// On a screen 1500 units high this puts the grid's centre at 840, on one of 2436 at about 1364.
constexpr float GridRow = 0.56F;
constexpr float ProgressRow = 0.215F;
// A fixed distance from the bottom, unlike the two shares above.
constexpr float PlayRowLift = 110;
// Seven cells across make 1050 units; with the panel's 40 of padding that is 1090, just inside the
// 1125 width of the layout. A wider cell would need a narrower padding.
constexpr glm::vec2 Cell{150, 120};
constexpr float WeekdayHeight = 50;
constexpr float SectionWidth = 200;
constexpr float SectionGap = 12;
constexpr float MarkWidth = 96;
constexpr float BarHeight = 40;

/// The parts of the calendar that the controller and the view are made from.
struct Built
{
    // The raw pointers refer to components owned by their nodes; the unique pointers below are
    // owned by this struct.
    engine::Button* back = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* prev = nullptr;
    engine::Button* next = nullptr;
    MonthView* monthView = nullptr;
    // Held by pointer, so that they keep their places when the parts move to the root.
    std::unique_ptr<CalendarPlayButton> playButton;
    // The progress panel is made with a reference to this stamp. Declared before it, the stamp is
    // also destroyed after it.
    std::unique_ptr<DailyStamp> stamp;
    std::unique_ptr<DailyProgressPanel> progress;
    std::unique_ptr<TrophyPanel> trophy;
};

// The place is anchored at the row's middle, so x is the distance from the centre and a negative
// value goes left.
engine::Button& Arrow(ThemeBuilders& theme, engine::Node& row, const char* name, const char* icon, float x)
{
    auto& button =
        theme
            .RoundButton(ThemeBuilders::Place(row, std::string(name) + "Place", {0.5F, 0.5F}, {130, 130}, {x, 0}), name,
                         icon)
            .button;
    return button;
}

// Must run before Grid, which looks up "topRow" to put the month's title in it. The inset serves
// twice, as the row's distance from the top and as the side distance of the outer buttons'
// centres.
void TopRow(ThemeBuilders& theme, engine::Node& root, const engine::Localization& texts, Built& built)
{
    auto& row = ThemeBuilders::Place(root, "topRow", {0.5F, 1}, {1125, 140}, {0, -TopRowInset});
    built.back = &theme
                      .RoundButton(ThemeBuilders::Place(row, "backPlace", {0, 0.5F}, {130, 130}, {TopRowInset, 0}),
                                   "backToMainMenuButton", "Icons/Home")
                      .button;
    built.settings =
        &theme
             .RoundButton(ThemeBuilders::Place(row, "settingsPlace", {1, 0.5F}, {130, 130}, {-TopRowInset, 0}),
                          "settingsButton", "Icons/Settings")
             .button;
    // At 270 from the centre, a button 130 wide begins at 205, which leaves 5 units beside the
    // title's half width of 200.
    built.prev = &Arrow(theme, row, "prevMonthButton", "Icons/ArrowLeft", -270);
    built.next = &Arrow(theme, row, "nextMonthButton", "Icons/ArrowRight", 270);
}

// Cells run row by row from the top left. With seven days to a week, index 9 is column 2 of week
// 1, so its centre lies at x = 150 * 2.5 = 375 and y = -120 * 1.5 = -180.
DayView& DayCell(ThemeBuilders& theme, engine::Tweens& tweens, engine::Node& grid, int index)
{
    const int column = index % MonthView::DAYS_IN_WEEK;
    const int week = index / MonthView::DAYS_IN_WEEK;
    auto& cell = ThemeBuilders::Place(
        grid, fmt::format("cell{}", index), {0, 1}, Cell,
        {Cell.x * (static_cast<float>(column) + 0.5F), -Cell.y * (static_cast<float>(week) + 0.5F)});
    auto& group = cell.AddComponent<engine::CanvasGroup>();
    // The face is 10 units smaller than the cell each way, which leaves a gap of 10 between
    // neighbours without any spacing in the position formula.
    auto& face =
        theme.Picture(ThemeBuilders::Place(cell, "face", {0.5F, 0.5F}, Cell - glm::vec2(10)), "Calendar/DayCell");
    // The face is the graphic handed to the button, so it has to receive the touches.
    face.SetRaycastTarget(true);
    auto& button = cell.AddComponent<engine::Button>(&face);
    auto& picker = theme.Picture(ThemeBuilders::Place(cell, "picker", {0.5F, 0.5F}, {116, 116}), "Calendar/Picker");
    // No day is picked while the grid is being built, so the ring starts hidden.
    picker.GetNode().SetActive(false);
    auto& star = theme.Picture(ThemeBuilders::Place(cell, "star", {0.5F, 0.5F}, {86, 90}), "Calendar/Star");
    auto& future = theme.Picture(ThemeBuilders::Place(cell, "future", {1, 1}, {40, 40}, {-26, -24}), "Calendar/Future");
    auto& text =
        theme.Label(ThemeBuilders::Fill(cell, "dayText"), theme.Styles().styles.heading, theme.Palette().white, "");
    return cell.AddComponent<DayView>(tweens, DayView::Parts{group, button, picker, star, future, text});
}

// Builds under two parents: the panel with weekdays and cells goes into the body, while the title
// goes into the top layer so that it stays with the arrows.
MonthView& Grid(ThemeBuilders& theme, const CalendarLayoutNeeds& needs, engine::Node& root, engine::Node& top)
{
    const float width = Cell.x * MonthView::DAYS_IN_WEEK;
    const float height = WeekdayHeight + Cell.y * MonthView::WEEKS;
    // The extra 40 is a padding of 20 on each side; the offsets of 20 below step over it.
    auto& block = ThemeBuilders::Place(root, "month", {0.5F, GridRow}, {width + 40, height + 40});
    theme.Picture(block, "UI/PanelDark");
    const auto& styles = theme.Styles().styles;
    auto& texts = needs.controller.texts;
    // The loop counts from 0 but the text keys from 1, so the first column reads
    // "ui.calendar_screen.weekdays.1".
    for (int day = 0; day < MonthView::DAYS_IN_WEEK; ++day)
        theme.Label(ThemeBuilders::Place(block, fmt::format("weekday{}", day), {0, 1}, {Cell.x, WeekdayHeight},
                                         {20 + Cell.x * (static_cast<float>(day) + 0.5F), -20 - WeekdayHeight / 2}),
                    styles.caption, theme.Palette().onFeltSoft,
                    texts.Get(fmt::format("ui.calendar_screen.weekdays.{}", day + 1)));
    // Places are given by their centres, hence the half width. Cell.y * 3 is half the height of
    // six rows, so it has to change together with MonthView::WEEKS.
    auto& grid = ThemeBuilders::Place(block, "grid", {0, 1}, {width, Cell.y * MonthView::WEEKS},
                                      {20 + width / 2, -20 - WeekdayHeight - Cell.y * 3});
    MonthView::Cells cells{};
    // Cells are stored in the order of their grid index, so position i in the array is also place
    // i on the screen.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = &DayCell(theme, needs.view.tweens, grid, static_cast<int>(i));
    // Without a "topRow" the title falls back to the middle of the top layer.
    auto& titleNode = ThemeBuilders::Place(top.FindChild("topRow") ? *top.FindChild("topRow") : top, "monthTitle",
                                           {0.5F, 0.5F}, {400, 80});
    auto& titleGroup = titleNode.AddComponent<engine::CanvasGroup>();
    auto& title = theme.Label(titleNode, styles.heading, theme.Palette().white, "");
    title.SetShrinkToFit(true, 30);
    return block.AddComponent<MonthView>(needs.view.tweens, texts, MonthView::Parts{title, titleGroup, cells});
}

// Sections stand 212 units apart, so their left edges are at 0, 212 and 424. The data comes by
// value: the bar positions are filled into this copy and the caller's day ranges stay as they
// were.
DailySection Section(ThemeBuilders& theme, engine::Pictures& pictures, engine::Node& bar, DailySectionData data,
                     int index)
{
    const float x = static_cast<float>(index) * (SectionWidth + SectionGap);
    auto& node = ThemeBuilders::Place(bar, fmt::format("section{}", index), {0, 0.5F}, {SectionWidth, BarHeight},
                                      {x + SectionWidth / 2, 0});
    theme.Picture(node, "UI/ProgressTrack");
    auto& fill = ThemeBuilders::Fill(node, "fill");
    theme.Picture(fill, "UI/ProgressFillGold");
    // The mark's centre is 28 units inside the right edge, so with its width of 96 it sticks out
    // by 20, across the gap of 12 and onto the next section.
    auto& mark = ThemeBuilders::Place(node, "mark", {1, 0.5F}, {MarkWidth, 88}, {-MarkWidth / 2 + 20, 0});
    theme.Picture(ThemeBuilders::Fill(mark, "markGround"), "Calendar/SectionMarkGround");
    auto& reached =
        theme.Picture(ThemeBuilders::Place(mark, "reached", {0.5F, 0.5F}, {MarkWidth, 88}), "Calendar/SectionMarkLeft");
    auto& day = theme.Label(ThemeBuilders::Place(mark, "dayNumber", {0.5F, 0.5F}, {MarkWidth, 60}),
                            theme.Styles().styles.label, theme.Palette().white, "");
    // These come to 176 and 48 with the present sizes, and follow the section's and the mark's
    // widths if those change.
    data.leftProgressBarPosition = SectionWidth - 24;
    data.rightProgressBarPosition = MarkWidth / 2;
    return {data, DailySection::Parts{fill, reached, day, pictures.Get("Calendar/SectionMarkLeft"),
                                      pictures.Get("Calendar/SectionMarkDouble")}};
}

// Makes the bar, its counter and the stamp on the left of the row and the trophy on the right, and
// leaves the three resulting objects in built.
void Progress(ThemeBuilders& theme, const CalendarLayoutNeeds& needs, engine::Node& root, Built& built)
{
    auto& row = ThemeBuilders::Place(root, "progress", {0.5F, ProgressRow}, {1050, 240});
    // Three sections and the two gaps between them: 3 * 200 + 2 * 12 = 624. The bar, the counter
    // and the stamp all use its half as their centre.
    const float barWidth = 3 * SectionWidth + 2 * SectionGap;
    auto& barNode = ThemeBuilders::Place(row, "dailyProgressBar", {0, 0.5F}, {barWidth, 88}, {40 + barWidth / 2, 24});
    std::vector<DailySection> sections;
    // Each range starts where the one before ends, so the trophy thresholds fall on the section
    // borders. The last ends at 31, the longest month; the shown month's real length reaches the
    // panel through UpdateProgress.
    const DailySectionData ranges[] = {{0, BRONZE_TROPHY_NEED_DAYS},
                                       {BRONZE_TROPHY_NEED_DAYS, SILVER_TROPHY_NEED_DAYS},
                                       {SILVER_TROPHY_NEED_DAYS, 31}};
    for (int i = 0; i < 3; ++i)
        sections.push_back(Section(theme, needs.pictures, barNode, ranges[i], i));
    auto& counter =
        theme.Label(ThemeBuilders::Place(row, "totalProgressText", {0, 0.5F}, {barWidth, 56}, {40 + barWidth / 2, -64}),
                    theme.Styles().styles.label, theme.Palette().white, "");
    // Shares the bar's centre, which works because the controller shows the stamp in place of the
    // bar once the month is complete.
    auto& stampNode = ThemeBuilders::Place(row, "dailyStamp", {0, 0.5F}, {220, 224}, {40 + barWidth / 2, 0});
    auto& stampGroup = stampNode.AddComponent<engine::CanvasGroup>();
    theme.Picture(stampNode, "Calendar/Stamp");
    auto& sparks = AddRewardSparks(stampNode, needs.pictures, "sparks", {0, 40}, {36, 0, 90, 150});
    // The shine sweeps over the medal only, not over the felt beside it.
    auto& medal = ThemeBuilders::Place(stampNode, "medal", {0.5F, 0.5F}, {168, 168}, {0, 2});
    medal.AddComponent<engine::RectMask>();
    auto& shine = theme.Picture(ThemeBuilders::Place(medal, "shine", {0.5F, 0.5F}, {80, 240}), "Calendar/Shine");
    // The stamp has to exist before the panel on the next lines, which is given a reference to it.
    built.stamp =
        std::make_unique<DailyStamp>(needs.view.tweens, DailyStamp::Parts{stampNode, stampGroup, shine, sparks});
    built.progress = std::make_unique<DailyProgressPanel>(DailyProgressBar(barNode, std::move(sections)),
                                                          DailyProgressCounter(counter), *built.stamp);

    auto& trophyPlace = ThemeBuilders::Place(row, "trophy", {1, 0.5F}, {220, 260}, {-150, 10});
    auto& golden = theme.Picture(ThemeBuilders::Place(trophyPlace, "goldenLight", {0.5F, 0.5F}, {360, 360}),
                                 "Calendar/GoldenLight");
    auto& shadow = theme.Picture(ThemeBuilders::Place(trophyPlace, "trophyShadow", {0.5F, 0}, {200, 54}, {0, 6}),
                                 "Calendar/TrophyShadow");
    // The same picture at the same place as the plain shadow, tinted gold, so that the panel can
    // use one or the other without moving anything.
    auto& goldenShadow = theme.Picture(ThemeBuilders::Place(trophyPlace, "goldenShadow", {0.5F, 0}, {200, 54}, {0, 6}),
                                       "Calendar/TrophyShadow");
    goldenShadow.SetColor(theme.Palette().gold);
    // The first cup is only a start value; the controller sets the right month and level through
    // UpdateTrophyView.
    auto& cup =
        theme.Picture(ThemeBuilders::Place(trophyPlace, "trophyImage", {0.5F, 0.5F}, {220, 260}), "Trophies/01.0");
    cup.GetNode().Rect().SetLocalScale(glm::vec3(0.85F));
    // Every picture is fetched up front. Indexes count months from 0 but the names from 1 in two
    // digits, so sprites[0][3] comes from "Trophies/01.3".
    TrophyPanel::TrophySprites sprites{};
    for (std::size_t month = 0; month < sprites.size(); ++month)
        for (std::size_t level = 0; level < 4; ++level)
            sprites[month][level] = needs.pictures.Get(fmt::format("Trophies/{:02}.{}", month + 1, level));
    built.trophy = std::make_unique<TrophyPanel>(needs.view.tweens,
                                                 TrophyPanel::Parts{cup, golden, shadow, goldenShadow, sprites});
}

void Play(ThemeBuilders& theme, const CalendarLayoutNeeds& needs, engine::Node& root, Built& built)
{
    auto& row = ThemeBuilders::Place(root, "playRow", {0.5F, 0}, {1125, 0}, {0, PlayRowLift});
    auto& play =
        theme.GoldButton(row, "playButton", needs.controller.texts.Get("ui.calendar_screen.buttons.play"), 560);
    auto& icons = ThemeBuilders::Place(play.GetNode(), "marks", {0, 0.5F}, {64, 64}, {70, 6});
    // The replay and video marks fill the same small square. SetButtonView switches on at most one
    // of them, so they do not overlap on screen.
    auto& replay = ThemeBuilders::Fill(icons, "replayImage");
    theme.Picture(replay, "Icons/Replay").SetColor(theme.Palette().goldText);
    auto& video = ThemeBuilders::Fill(icons, "rewardedImage");
    theme.Picture(video, "Icons/Video").SetColor(theme.Palette().goldText);
    built.playButton = std::make_unique<CalendarPlayButton>(
        needs.controller.texts, CalendarPlayButton::Parts{ButtonOf(play), replay, video, play.ButtonText()});
}

/// The calendar's behaviours live on its root, beside the layout objects that they own for the run.
class CalendarParts final : public engine::Component
{
public:
    // Moving Built moves only the pointers. The objects behind them keep their addresses, so the
    // progress panel's reference to the stamp stays valid.
    CalendarParts(engine::Node& node, Built built) : Component(node), _built(std::move(built)) {}
    // Members are destroyed from last to first: the controller goes before the grid it refers to,
    // and both go before these parts. Keep this order when adding a member.
    Built _built;
    std::unique_ptr<MonthViewController> grid;
    std::unique_ptr<CalendarScreenController> controller;
};

// The order of the steps is fixed by what each one needs: the top row before the grid's title, the
// parts before the month controller, and that before the screen controller and the view.
void Build(engine::Node& root, const CalendarLayoutNeeds& needs)
{
    auto& theme = needs.theme;
    auto& canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>(glm::vec2{1125, 2436}, 0.0F);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    theme.Picture(ThemeBuilders::Place(root, "background", {0.5F, 0.5F}, {1125, 2436}), "Backgrounds/Default");
    Built built;
    // Two layers, because they avoid different things: the top row keeps inside the safe area, and
    // the body keeps clear of the banner. Without edges both simply fill the root.
    auto& top = ThemeBuilders::Fill(root, "top");
    auto& body = ThemeBuilders::Fill(root, "body");
    if (needs.edges)
    {
        needs.edges->KeepInsideSafeArea(top);
        needs.edges->KeepClearOfBanner(body);
    }
    TopRow(theme, top, needs.controller.texts, built);
    built.monthView = &Grid(theme, needs, body, top);
    Progress(theme, needs, body, built);
    Play(theme, needs, body, built);
    // From here on built is moved from, so the parts are reached through b.
    auto& parts = root.AddComponent<CalendarParts>(std::move(built));
    auto& b = parts._built;
    // A swipe turns the month only while nothing else goes on: no window, no other flow's lock, no game starting.
    auto& swipe = root.AddComponent<SwipeController>(
        needs.input,
        [&input = needs.view.inputManager, &windows = needs.view.windowsManager, &parts, overlay = needs.overlayShown] {
            // The swipe is created before the grid and the controller, and the controller needs
            // the swipe, so the check looks both up when it runs and accepts that they may still
            // be null.
            const bool turning = parts.grid && parts.grid->Turning();
            // A month turn under way may account for one hold of the input lock, so a count of 1
            // is still calm and swipes can follow one another. A count of 2 means that some other
            // flow holds it too.
            const bool calm = input.Unlocked() || (turning && input.Blocker() == 1);
            // The overlay check is optional; an empty function counts as no overlay.
            return calm && !windows.OpenedSomeWindow() && !(overlay && overlay()) &&
                   !(parts.controller && parts.controller->Starting());
        });
    parts.grid = std::make_unique<MonthViewController>(
        MonthViewController::Needs{needs.controller.calendarDataManager, needs.view.inputManager, needs.view.tasks,
                                   needs.controller.clock, needs.controller.audio},
        MonthViewController::Parts{*b.prev, *b.next, *b.monthView}, needs.availableFutureDays);
    // Needs the finished grid, which its constructor subscribes to at once.
    parts.controller = std::make_unique<CalendarScreenController>(
        needs.controller, CalendarScreenController::Parts{*b.playButton, *parts.grid, swipe, *b.trophy, *b.progress});
    // Comes last, as it takes a reference to the controller along with the canvas, the buttons and
    // the swipe.
    root.AddComponent<CalendarScreenView>(
        needs.view, CalendarScreenView::Parts{canvas, group, *b.back, *b.settings, *parts.controller, swipe});
}

} // namespace

// The node must carry an engine::Button. The assert checks this only in builds that keep asserts,
// so a change to the theme's button has to preserve it.
engine::Button& ButtonOf(foundation::GoldenButton& gold)
{
    auto* button = gold.GetNode().GetComponent<engine::Button>();
    assert(button && "the theme's gold button has its button");
    return *button;
}

// The needs come as a function, called anew each time the template builds a root, so they are
// collected at that moment and not at registration. The lambda keeps its own copy of the function,
// since it runs after this call has returned.
void RegisterCalendarScreenLayout(engine::Scenes& scenes, std::function<CalendarLayoutNeeds()> needs)
{
    scenes.RegisterTemplate(CalendarViewPath, [needs](engine::Node& root) { Build(root, needs()); });
}

} // namespace shell
