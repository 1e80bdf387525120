#pragma once

#include "game/model/TableSnapshot.h"
#include "game/search/HintChoice.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing
{

/// A table dealt from a seed and played by written moves: `S` turns the stock (`S3` three times), `10h>c4`
/// takes the card and all above it to column 4, `1s>f0` to foundation 0.
class DealReplay
{
public:
    explicit DealReplay(std::int32_t seed);

    /// Plays space-separated moves, calling `afterStep` after each one.
    void Play(std::string_view moves, const std::function<void(const TableSnapshot&)>& afterStep = {});
    [[nodiscard]] const TableSnapshot& Table() const { return _table; }

    static Card ParseCard(std::string_view text);
    static std::string CardText(const Card& card);
    /// The hint written as in the worked cases: a move, `S` or `none`.
    static std::string Describe(const HintMove& hint);

private:
    void Apply(std::string_view move);
    void TurnStock();
    void MoveCard(const Card& card, std::string_view pile);
    std::vector<TableCard>& PileNamed(std::string_view pile);

    TableSnapshot _table;
};

/// One line of the hint cases.
struct HintCase
{
    std::int32_t seed = 0;
    std::string moves;
    std::string hint;
    std::size_t explored = 0;
};

std::vector<HintCase> ReadHintCases(const std::string& path);

} // namespace game::testing
