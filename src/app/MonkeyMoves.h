#pragma once

#include "game/model/Card.h"
#include "game/model/TableSnapshot.h"

#include <string>
#include <vector>

namespace app
{

/// A legal move of the table, in the driver's words: the card that leads it (a run's lowest card) and the
/// piles it leaves and joins (`c0`..`c6`, `f0`..`f3`, `waste`).
struct MonkeyMove
{
    game::Card card;
    std::string from;
    std::string to;
    /// How much the move helps a win: positive for progress, 0 for a move that only shifts cards about.
    int worth = 0;

    friend bool operator==(const MonkeyMove&, const MonkeyMove&) = default;
};

/// The legal moves of a table by the game's own placement rules, each weighed by a plain player's sense: to the
/// foundations first, then whatever turns up a face-down card, then the waste's card onto a column. Drawing
/// from the stock is not among them.
class MonkeyMoves
{
public:
    /// Every legal move, the most helpful first; moves of equal worth keep the table's order.
    [[nodiscard]] static std::vector<MonkeyMove> Of(const game::TableSnapshot& table);

private:
    struct Source
    {
        const std::vector<game::TableCard>& pile;
        std::string name;
    };

    static void FromRun(const game::TableSnapshot& table, const Source& source, std::size_t index,
                        std::vector<MonkeyMove>& moves);
    [[nodiscard]] static int Worth(const game::TableSnapshot& table, const Source& source, std::size_t index,
                                   bool toFoundation);
    [[nodiscard]] static bool KingWaits(const game::TableSnapshot& table);
};

} // namespace app
