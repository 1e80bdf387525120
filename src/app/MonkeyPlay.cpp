#include "app/DrivenGame.h"
#include "app/Monkey.h"
#include "app/MonkeyMoves.h"
#include "app/NodeQuery.h"
#include "game/controller/GameController.h"
#include "game/controller/ITutorialMode.h"
#include "game/model/CardNotation.h"
#include "game/model/CardStack.h"
#include "game/model/ICardContainer.h"
#include "game/model/PlayingCard.h"
#include "game/model/SuitPile.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/ProjectInstaller.h"
#include "shell/table/GameTable.h"

#include <algorithm>

// The events of play on the table.

namespace app
{

namespace
{

std::size_t CardsOn(const game::TableSnapshot& table)
{
    auto count = table.stock.size() + table.waste.size();
    for (const auto& pile : table.columns)
        count += pile.size();
    for (const auto& pile : table.foundations)
        count += pile.size();
    return count;
}

} // namespace

/// A player's move: once the cards have come to rest, the auto-solve button, or the move a hint shows, or the
/// most helpful move, or now and then any legal one.
void Monkey::Move()
{
    Game().Settle(RestLimit);
    if (TapNode("autoSolveButton") || FollowHint())
        return;
    const auto table = Table();
    if (!table || CardsOn(*table) == 0) // not dealt yet
        return;
    if (Game().Shell().Game().Table()->Controller().TutorialMode())
        return TutorialMove(*table);
    const auto moves = MonkeyMoves::Of(*table);
    if (!moves.empty() && Chance(AnyMoveShare))
        return Perform(moves[static_cast<std::size_t>(Between(0, static_cast<int>(moves.size()) - 1))]);
    if (!moves.empty() && moves.front().worth > 0)
        return Perform(moves.front());
    Stuck(*table);
}

/// Nothing helps on the table: draw while the stock and waste still hold news, then ask for a hint once,
/// else give the deal up.
void Monkey::Stuck(const game::TableSnapshot& table)
{
    const auto cycle = static_cast<int>(table.stock.size() + table.waste.size());
    if (cycle > 0 && _drawsWithoutMove <= cycle + 1)
        return Draw();
    if (!_hintAsked)
    {
        _hintAsked = true;
        return Hint();
    }
    _drawsWithoutMove = 0;
    _hintAsked = false;
    TapNode("backToMenuButton");
}

/// The tutorial takes one move at a time, which its phantom card shows: the legal move it accepts, else a draw.
void Monkey::TutorialMove(const game::TableSnapshot& table)
{
    for (const auto& move : MonkeyMoves::Of(table))
        if (TutorialAccepts(move))
            return Perform(move);
    Draw();
}

bool Monkey::TutorialAccepts(const MonkeyMove& move)
{
    const auto& controller = Game().Shell().Game().Table()->Controller();
    auto* tutorial = controller.TutorialMode();
    game::ICardContainer* to = nullptr;
    std::vector<game::PlayingCard*> run;
    controller.Piles().ForEachPile([&](game::ICardContainer& pile) {
        const auto& cards = pile.PlayingCards();
        const auto lead = std::ranges::find_if(cards, [&](const auto* card) { return card->GetCard() == move.card; });
        if (lead != cards.end())
            run.assign(lead, cards.end());
    });
    const auto index = static_cast<std::size_t>(move.to[1] - '0');
    if (move.to[0] == 'c')
        to = controller.Piles().cardStacks.at(index);
    else
        to = controller.Piles().suitPiles.at(index);
    return tutorial && !run.empty() && tutorial->AvailableCardMove(*run.front()) && tutorial->CanAddCards(*to, run);
}

/// Plays the move that the hint shows, unless it is the one followed last, which then did not take.
bool Monkey::FollowHint()
{
    const auto query = Game().Nodes();
    const auto table = Game().Table(query);
    const auto hint = table ? table->Hint() : nullptr;
    if (!hint.is_string() || hint.get<std::string>() == _hintFollowed)
        return false;
    _hintFollowed = hint.get<std::string>();
    const auto arrow = _hintFollowed.find('>');
    if (arrow == std::string::npos) // the hint points at the stock
    {
        Draw();
        return true;
    }
    const auto from = Game().Target(_hintFollowed.substr(0, arrow));
    const auto to = Game().Target(_hintFollowed.substr(arrow + 1));
    if (!from || !to)
        return false;
    _drawsWithoutMove = 0;
    _hintAsked = false;
    Game().Drag(*from, *to);
    return true;
}

void Monkey::Perform(const MonkeyMove& move)
{
    _drawsWithoutMove = 0;
    _hintAsked = false;
    const auto card = game::CardNotation::Text(move.card);
    const auto from = Game().Target(card);
    const auto to = Game().Target(move.to);
    if (!from || !to)
        return;
    // A tap sends a card where the game thinks best, which for a lone card is mostly the foundation.
    if (move.to[0] == 'f' && Chance(0.5))
        Game().Tap(*from);
    else
        Game().Drag(*from, *to);
}

void Monkey::Draw()
{
    ++_drawsWithoutMove;
    if (const auto point = Game().Target("stock"))
        Game().Tap(*point);
}

void Monkey::TapCard()
{
    const auto table = Table();
    if (!table)
        return;
    std::vector<std::string> cards;
    auto add = [&cards](const std::vector<game::TableCard>& pile) {
        for (const auto& card : pile)
            cards.push_back(game::CardNotation::Text(card.card));
    };
    for (const auto& pile : table->columns)
        add(pile);
    for (const auto& pile : table->foundations)
        add(pile);
    add(table->waste);
    add(table->stock);
    if (cards.empty()) // not dealt yet
        return;
    if (const auto point =
            Game().Target(cards[static_cast<std::size_t>(Between(0, static_cast<int>(cards.size()) - 1))]))
        Game().Tap(*point);
}

void Monkey::Hint()
{
    TapNode("hintButton");
}

void Monkey::Undo()
{
    TapNode("undoButton");
}

} // namespace app
