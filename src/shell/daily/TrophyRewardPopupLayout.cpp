/*
 * Builds the node tree of the trophy reward popup and registers it as a scene template. The tree
 * is split by how its parts move: background and content have canvas groups of their own, while
 * lights, sparks and cup hang directly from the root. Build hands these nodes to the three
 * animators and the animators to the popup component, which drives them from then on.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/daily/CalendarLayoutNeeds.h"
#include "shell/daily/CalendarLayouts.h"
#include "shell/daily/RewardSparks.h"
#include "shell/daily/TrophyRewardPopup.h"
#include "shell/windows/FadingWindow.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

// The popup in rows about the screen's middle, so that it fits a tablet's 1500 units as well as a tall phone.
constexpr float TitleRow = 600;
// Also the centre of the lights and the sparks, so the three stay aligned when the row moves.
constexpr float CupRow = 170;
constexpr float DescriptionRow = -250;
// The button is 132 high and reaches from -526 to -394, which leaves 74 units below the
// description's lower edge at -320.
constexpr float CollectRow = -460;

/// The deep ground, the lights and the cup in the middle, the title above and the text and button below.
void Build(engine::Node& root, const CalendarLayoutNeeds& needs)
{
    auto& theme = needs.theme;
    const auto& texts = needs.controller.texts;
    const auto& styles = theme.Styles().styles;
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    // The layer's own group stays opaque, because the fades run on the groups of the background
    // and the content below.
    group.SetAlpha(1);
    auto& background = ThemeBuilders::Fill(root, "background");
    auto& backgroundGroup = background.AddComponent<engine::CanvasGroup>();
    const auto deep = theme.Palette().feltDeep;
    theme.Shade(background, {deep.r, deep.g, deep.b, 0.92F}); // the calendar is only a hint behind the reward
    auto& content = ThemeBuilders::Fill(root, "content");
    auto& contentGroup = content.AddComponent<engine::CanvasGroup>();
    theme.Label(ThemeBuilders::Place(content, "title", {0.5F, 0.5F}, {900, 100}, {0, TitleRow}), styles.title,
                theme.Palette().gold, texts.Get("ui.calendar_rewarded.title"));
    // Left empty here; the popup's Initialize puts in the text for the bronze, silver or gold
    // trophy.
    auto& description =
        theme.Label(ThemeBuilders::Place(content, "descriptionText", {0.5F, 0.5F}, {900, 140}, {0, DescriptionRow}),
                    styles.body, theme.Palette().white, "");
    description.SetWrap(true);
    auto& collect =
        theme.GoldButton(ThemeBuilders::Place(content, "collectPlace", {0.5F, 0.5F}, {560, 132}, {0, CollectRow}),
                         "collectButton", texts.Get("ui.calendar_rewarded.buttons.collect"), 560);

    // A child of the root and not of the content, so the content's fade does not act on it. At 900
    // units it reaches from -280 to 620 and runs behind parts of the title and the description.
    auto& lights = ThemeBuilders::Place(root, "lights", {0.5F, 0.5F}, {900, 900}, {0, CupRow});
    auto& lightsGroup = lights.AddComponent<engine::CanvasGroup>();
    auto& light1 = ThemeBuilders::Place(lights, "light1", {0.5F, 0.5F}, {900, 900});
    theme.Picture(light1, "Calendar/Light1");
    auto& light2 = ThemeBuilders::Place(lights, "light2", {0.5F, 0.5F}, {760, 760});
    theme.Picture(light2, "Calendar/Light2");
    auto& particles = AddRewardSparks(root, needs.pictures, "particles", {0, CupRow}, {40, 30});

    // The outer node stays in place and carries the canvas and group; the picture inside it is
    // what the animator moves and scales. An offset of 0 for the picture therefore means the
    // middle of the cup's row.
    auto& cupPlace = ThemeBuilders::Place(root, "cup", {0.5F, 0.5F}, {220, 260}, {0, CupRow});
    auto& cupCanvas = cupPlace.AddComponent<engine::Canvas>();
    auto& cupGroup = cupPlace.AddComponent<engine::CanvasGroup>();
    // The picture named here is a first filling: PrepareToShow replaces it with the trophy won and
    // takes on that picture's native size.
    auto& cup = theme.Picture(ThemeBuilders::Place(cupPlace, "cupView", {0.5F, 0.5F}, {220, 260}), "Trophies/01.3");

    // Added last, because the component takes references to nodes and groups that must exist by
    // then.
    root.AddComponent<TrophyRewardPopup>(
        TrophyRewardPopup::Needs{needs.view.tasks, needs.view.tweens, texts, needs.view.windowsManager,
                                 needs.view.audio},
        TrophyRewardPopup::Parts{canvas, description, ButtonOf(collect), particles,
                                 TrophyAnimator(needs.view.tweens, {cup, cupCanvas, cupGroup}),
                                 LightAnimator(needs.view.tweens, {lights, lightsGroup, light1, light2}),
                                 ContentAnimator(needs.view.tweens, backgroundGroup, contentGroup)});
}

} // namespace

void RegisterTrophyRewardPopupLayout(engine::Scenes& scenes, std::function<CalendarLayoutNeeds()> needs)
{
    // The function is copied into the template and called at each build, so every popup gets the
    // needs of that moment and not those of the registration.
    scenes.RegisterTemplate("Windows/" + std::string(TrophyRewardPopup::WindowName),
                            [needs](engine::Node& root) { Build(root, needs()); });
}

} // namespace shell
