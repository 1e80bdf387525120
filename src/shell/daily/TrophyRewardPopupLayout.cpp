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
#include "shell/daily/TrophyRewardPopup.h"
#include "shell/windows/FadingWindow.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

/// The dim ground, the lights and the cup in the middle, the title above and the text and button below.
void Build(engine::Node& root, const CalendarLayoutNeeds& needs)
{
    auto& theme = needs.theme;
    const auto& texts = needs.controller.texts;
    const auto& styles = theme.Styles().styles;
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    group.SetAlpha(1);
    auto& background = ThemeBuilders::Fill(root, "background");
    auto& backgroundGroup = background.AddComponent<engine::CanvasGroup>();
    theme.Shade(background, theme.Palette().dim);
    auto& content = ThemeBuilders::Fill(root, "content");
    auto& contentGroup = content.AddComponent<engine::CanvasGroup>();
    theme.Label(ThemeBuilders::Place(content, "title", {0.5F, 0.5F}, {900, 100}, {0, 520}), styles.title,
                theme.Palette().gold, texts.Get("ui.calendar_rewarded.title"));
    auto& description =
        theme.Label(ThemeBuilders::Place(content, "descriptionText", {0.5F, 0.5F}, {860, 160}, {0, -420}), styles.body,
                    theme.Palette().white, "");
    description.SetWrap(true);
    auto& collect = theme.GoldButton(ThemeBuilders::Place(content, "collectPlace", {0.5F, 0.5F}, {560, 132}, {0, -620}),
                                     "collectButton", texts.Get("ui.calendar_rewarded.buttons.collect"), 560);

    auto& lights = ThemeBuilders::Place(root, "lights", {0.5F, 0.5F}, {900, 900}, {0, 80});
    auto& lightsGroup = lights.AddComponent<engine::CanvasGroup>();
    auto& light1 = ThemeBuilders::Place(lights, "light1", {0.5F, 0.5F}, {900, 900});
    theme.Picture(light1, "Calendar/Light1");
    auto& light2 = ThemeBuilders::Place(lights, "light2", {0.5F, 0.5F}, {760, 760});
    theme.Picture(light2, "Calendar/Light2");
    auto& particles = ThemeBuilders::Place(root, "particles", {0.5F, 0.5F}, {680, 200}, {0, 360});
    theme.Picture(particles, "Calendar/Confetti");

    auto& cupPlace = ThemeBuilders::Place(root, "cup", {0.5F, 0.5F}, {220, 260}, {0, 80});
    auto& cupCanvas = cupPlace.AddComponent<engine::Canvas>();
    auto& cupGroup = cupPlace.AddComponent<engine::CanvasGroup>();
    auto& cup = theme.Picture(ThemeBuilders::Place(cupPlace, "cupView", {0.5F, 0.5F}, {220, 260}), "Trophies/01.3");

    root.AddComponent<TrophyRewardPopup>(
        TrophyRewardPopup::Needs{needs.view.tasks, needs.view.tweens, texts, needs.view.windowsManager,
                                 needs.view.audio},
        TrophyRewardPopup::Parts{canvas, description, *collect.GetNode().GetComponent<engine::Button>(), particles,
                                 TrophyAnimator(needs.view.tweens, {cup, cupCanvas, cupGroup}),
                                 LightAnimator(needs.view.tweens, {lights, lightsGroup, light1, light2}),
                                 ContentAnimator(needs.view.tweens, backgroundGroup, contentGroup)});
}

} // namespace

void RegisterTrophyRewardPopupLayout(engine::Scenes& scenes, std::function<CalendarLayoutNeeds()> needs)
{
    scenes.RegisterTemplate("Windows/" + std::string(TrophyRewardPopup::WindowName),
                            [needs](engine::Node& root) { Build(root, needs()); });
}

} // namespace shell
