/*
 * Sets up the boosters in two stages. The constructor makes only the phantom card and the display
 * that uses it, so both can be handed out before there is a table. Build then creates the
 * controller from the table's parts, connects undo to the game controller, and adds the bar with
 * its two buttons and the view controller that drives them. Display and Phantom work before Build,
 * while the controller and the views exist only after it.
 */
#include "shell/table/BoosterBar.h"

#include "engine/core/Engine.h"
#include "engine/resources/Localization.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ThemeBuilders.h"
#include "game/boosters/BoosterView.h"
#include "game/boosters/BoosterViewController.h"
#include "game/controller/GameController.h"

#include <cassert>

namespace shell
{

using foundation::ThemeBuilders;

// _display is given _phantom, so the phantom must stay declared before it.
BoosterBar::BoosterBar(Needs needs, engine::Node& frontContainer, game::PhantomCard::CopyCard copyCard)
    : _needs(needs), _phantom(needs.engine.GetTweens(), frontContainer, std::move(copyCard)), _display(_phantom)
{
}

BoosterBar::~BoosterBar() = default;

void BoosterBar::Build(engine::Node& buttons, Table table)
{
    _controller = std::make_unique<game::BoosterController>(game::BoosterController::Links{
        table.controller, _display, _needs.history, table.reports, _needs.remote, _needs.foundationSound});
    _controller->Initialize();
    table.controller.ListenForUndo(_controller->OnStepReturn);
    // The offset of 125 is half the height of 250, which stands the bar on the screen's bottom
    // edge.
    auto& bar = ThemeBuilders::Place(buttons, "bottomBar", {0.5F, 0}, {1125, 250}, {0, 125});
    _needs.theme.Picture(bar, "UI/BarBottom");
    // The bar's shade goes on down to the screen's edge under a banner's room or a bar of the system.
    auto& below = ThemeBuilders::Place(bar, "barBelow", {0.5F, 0}, {1125, 1000});
    // With the pivot at its top and the anchor on the bar's lower edge, the shade hangs 1000 units
    // down from there instead of covering the bar.
    below.Rect().SetPivot({0.5F, 1});
    _needs.theme.Shade(below, _needs.theme.Palette().barEdge).SetRaycastTarget(false);
    // At a width of 1125 the centres lie at 225 and 900. The customization place spans 482.5 to
    // 642.5, clear of both 160-wide buttons.
    std::vector<game::BoosterView*> views{&Button(bar, game::BoosterType::Back, 0.2F),
                                          &Button(bar, game::BoosterType::Hint, 0.8F)};
    // The customization button's place, between the two; hidden with the bar during the tutorial.
    ThemeBuilders::Place(bar, "customizationPlace", {0.5F, 0.55F}, {160, 160});

    // A plain pointer: the component belongs to the bar's node, not to this object.
    _views = &bar.AddComponent<game::BoosterViewController>(
        game::BoosterViewController::Links{_needs.engine.GetTasks(), *_controller, _needs.manager, _display,
                                           _needs.input, _needs.rewardedAds, _needs.noAdsView, _needs.games,
                                           table.touchInput, _needs.remote},
        std::move(views));
}

/// A round button with its caption, and the count badge at its upper right with the video mark of an empty
/// stock.
game::BoosterView& BoosterBar::Button(engine::Node& bar, game::BoosterType type, float x)
{
    auto& theme = _needs.theme;
    // Every type other than Hint gets the undo names, icon and caption.
    const bool hint = type == game::BoosterType::Hint;
    auto& place = ThemeBuilders::Place(bar, hint ? "hintPlace" : "undoPlace", {x, 0.55F}, {160, 160});
    auto& texts = _needs.engine.GetTexts();
    auto parts = theme.RoundButton(place, hint ? "hintButton" : "undoButton", hint ? "Icons/Hint" : "Icons/Undo",
                                   texts.Get(hint ? "ui.game_screen.buttons.hint" : "ui.game_screen.buttons.undo"));
    auto& buttonNode = parts.button.GetNode();
    auto& badge = ThemeBuilders::Place(buttonNode, "countBadge", {0.85F, 0.9F}, {80, 48});
    auto& badgeImage = theme.Picture(badge, "UI/Badge");
    const auto white = theme.Palette().white;
    auto& count = theme.Label(ThemeBuilders::Fill(badge, "countText"), theme.Styles().styles.badge, white, "");
    // Lies over the count text in the same badge; both start empty, and the view receives both.
    auto& reward = theme.Label(ThemeBuilders::Fill(badge, "rewardText"), theme.Styles().styles.badge, white, "");
    auto& ad = ThemeBuilders::Place(buttonNode, "adIcon", {0.15F, 0.9F}, {56, 56});
    theme.Picture(ad, "Icons/Video");
    ad.SetActive(false);
    auto& pictures = _needs.engine.GetPictures();
    // The view's parts take the image by reference, so it must exist; the assert checks this in
    // debug builds only.
    auto* face = buttonNode.GetComponent<engine::Image>();
    assert(face && "a round button is drawn by its own image");
    // The view fades the whole button, icon and caption with it, while it cannot be used.
    parts.button.SetTints({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
    // The group sits on the button's node, so the badge and the video mark, as its children, fade
    // with it too.
    auto& look = buttonNode.AddComponent<engine::CanvasGroup>();
    return place.AddComponent<game::BoosterView>(
        type,
        game::BoosterView::Parts{parts.button, *face, pictures.Get("UI/ButtonRound"),
                                 pictures.Get("UI/ButtonRoundGold"), ad, count, reward, badgeImage, badge, look},
        _needs.engine.GetTweens(), _needs.remote);
}

} // namespace shell
