/*
 * Tests the running game against rules that must hold whatever was tapped, and answers with the
 * text of the first one broken, or nothing. `Monkey::Check` calls `AfterEvent` first, and `AtRest`
 * only when that found nothing and the game has come to rest, because cards in mid-flight are
 * rightly away from their places. Nothing is kept between calls: the controller, the nodes and the
 * saved game are looked up anew each time.
 */
#include "app/MonkeyChecks.h"

#include "app/DrivenGame.h"
#include "app/ErrorWatch.h"
#include "app/NodeQuery.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "foundation/io/LoadingBinary.h"
#include "game/controller/GameController.h"
#include "game/deals/DealString.h"
#include "game/model/CardNotation.h"
#include "game/model/GameInfo.h"
#include "game/model/ICardContainer.h"
#include "game/model/PlayingCard.h"
#include "game/save/GameDataLoader.h"
#include "game/save/LastGameDataLoader.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/ProjectInstaller.h"
#include "shell/table/GameTable.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

#include <fmt/format.h>

#include <set>
#include <tuple>

namespace app
{

namespace
{

/// How far a card may lie from its place, in world units: float sums of the layout, not a visible step.
constexpr float PlaceTolerance = 0.5F;

// Null while no table exists. The pointer belongs to the table and dies with it, so it must not be
// kept across a restart.
const game::GameController* Controller(DrivenGame& game)
{
    const auto* table = game.Shell().Game().Table();
    return table ? &table->Controller() : nullptr;
}

/// The face a card has in its pile once play has settled: the stock's are down, a column's top and everything
/// on the foundations and the waste up.
bool FaceUpAt(const game::ICardContainer& pile, std::size_t index, std::size_t count, bool faceUp)
{
    switch (pile.Kind())
    {
    case game::PileKind::Stock: return !faceUp;
    // In a column of 5 only index 4 must be face up; index 3 may show either side, as hidden cards
    // and face-up runs both lie below the top.
    case game::PileKind::Column: return faceUp || index + 1 < count;
    default: return faceUp;
    }
}

std::string CardName(const game::PlayingCard& card)
{
    return game::CardNotation::Text(card.GetCard());
}

} // namespace

std::optional<std::string> MonkeyChecks::AfterEvent(DrivenGame& game, const ErrorWatch& errors)
{
    // The log goes first: an error there often explains a broken table or save, and only one
    // finding is reported.
    if (const auto& error = errors.First())
        return "an error in the log: " + *error;
    if (auto wrong = CardsWhole(game))
        return wrong;
    return SavedGameLoads(game);
}

std::optional<std::string> MonkeyChecks::AtRest(DrivenGame& game)
{
    if (auto wrong = InputAccepted(game))
        return wrong;
    if (auto wrong = ScreenShowing(game))
        return wrong;
    return CardsInPlace(game);
}

// Holds in mid-animation too, since it counts what the piles contain and not where the cards are
// drawn.
std::optional<std::string> MonkeyChecks::CardsWhole(DrivenGame& game)
{
    const auto* controller = Controller(game);
    const auto running = controller ? controller->CurrentGame() : nullptr;
    if (!running)
        return std::nullopt;
    if (running->score < 0)
        return fmt::format("the score is {}", running->score);
    // The set drops repeats while `count` does not, so a lost card and a doubled one both show: 52
    // cards with one twice give 52 and 51.
    std::set<std::tuple<int, int>> cards;
    std::size_t count = 0;
    controller->Piles().ForEachCard([&](game::PlayingCard& card) {
        ++count;
        cards.emplace(card.GetCard().rank, static_cast<int>(card.GetCard().suit));
    });
    if (count == 0) // the record is made before the deal is laid out
        return std::nullopt;
    if (count != game::DealString::DeckSize || cards.size() != count)
        return fmt::format("the piles hold {} cards, {} of them distinct", count, cards.size());
    return std::nullopt;
}

std::optional<std::string> MonkeyChecks::SavedGameLoads(DrivenGame& game)
{
    auto& engine = game.GetEngine();
    // A loader of its own reads through the engine's files, so the check covers what was stored
    // and not the game in memory.
    foundation::LoadingBinary files(engine.Files());
    game::GameDataLoader loader(files, engine.GetLog());
    game::LastGameDataLoader saved(loader);
    saved.Initialize();
    if (!saved.ExistsGame())
        return std::nullopt;
    const auto data = saved.LoadGame();
    if (!data)
        return "the saved game does not read";
    if (!data->Validate(game::DealString::DeckSize))
        return "the saved game fails its check";
    return std::nullopt;
}

std::optional<std::string> MonkeyChecks::InputAccepted(DrivenGame& game)
{
    if (!game.GetEngine().GetEventSystem().Enabled())
        return "touches do not reach the screen";
    // One touchable node is enough; which one it is does not matter here.
    for (const auto& node : game.Nodes().Nodes())
        if (node["touchable"].get<bool>())
            return std::nullopt;
    return "no control takes a touch";
}

std::optional<std::string> MonkeyChecks::ScreenShowing(DrivenGame& game)
{
    auto& scene = game.Shell().Game();
    // An open window counts as a showing screen by itself, so the view behind it is not looked at.
    if (scene.Windows() && !scene.Windows()->OpenWindows().empty())
        return std::nullopt;
    const auto* view = scene.Views() ? scene.Views()->ActiveView() : nullptr;
    if (!view)
        return "no view is active and no window open";
    const auto& node = view->GetNode();
    // An active node can still be invisible through its alpha, so both are tested.
    if (!node.ActiveInHierarchy() || engine::CanvasGroup::AlphaAt(node) <= 0)
        return "the active view " + node.Name() + " is hidden";
    return std::nullopt;
}

std::optional<std::string> MonkeyChecks::CardsInPlace(DrivenGame& game)
{
    const auto* controller = Controller(game);
    if (!controller || !controller->CurrentGame())
        return std::nullopt;
    std::optional<std::string> wrong;
    controller->Piles().ForEachPile([&wrong](game::ICardContainer& pile) {
        // Once `wrong` is set the loop ends, and the piles still to come are passed over, which
        // keeps the first finding from being overwritten.
        for (std::size_t i = 0; i < pile.PlayingCards().size() && !wrong; ++i)
            wrong = CardInPlace(pile, i);
    });
    return wrong;
}

// `index` must be below the pile's card count.
std::optional<std::string> MonkeyChecks::CardInPlace(game::ICardContainer& pile, std::size_t index)
{
    const auto& cards = pile.PlayingCards();
    const auto& card = *cards[index];
    const glm::vec3 place = pile.CardPlace(index);
    const glm::vec3 at = card.CardTransform().Position();
    // Each axis is compared by itself and depth is left out: 0.4 off in both x and y passes, 0.6
    // off in one fails.
    if (std::abs(place.x - at.x) > PlaceTolerance || std::abs(place.y - at.y) > PlaceTolerance)
        return fmt::format("{} lies at {:.1f},{:.1f}, its pile puts it at {:.1f},{:.1f}", CardName(card), at.x, at.y,
                           place.x, place.y);
    if (!FaceUpAt(pile, index, cards.size(), card.VisibleFace()))
        return fmt::format("{} shows the wrong face", CardName(card));
    return std::nullopt;
}

} // namespace app
