#pragma once

#include "game/model/Card.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class IClipboard;
}

namespace game
{

class GameInfo;

/// The text form of a deal: comma-separated cards in dealing order, each a one- or two-digit rank and a
/// lower-case suit letter ("10h, 1c, 13s"). Predefined deals and the test deal come in this form.
class DealString
{
public:
    /// The fixed test deal, dealt for seed -13.
    static constexpr std::string_view CheatDeck =
        "1h, 3h, 2h, 6h, 5h, 4h, 10h, 9h, 8h, 7h, 2c, 1c, 13h, 12h, 11h,8c, 7c, 6c, 5c, 4c, 3c,2d, 1d, 13c, 12c, 11c, "
        "10c, 9c,3d, 4d, 5d, 6d, 7d, 8d, 9d, 10d, 11d, 12d,1s, 2s, 3s, 4s, 5s, 6s, 7s, 8s, 9s, 10s, 11s, 12s,13d, 13s";
    static constexpr std::size_t DeckSize = 52;

    /// Reads the cards in order. Only digits and the four suit letters count; every other character is
    /// skipped. A token of other than two or three such characters gives no card.
    static std::vector<Card> Read(std::string_view text);
    /// Whether the cards are a whole deck: 52 cards of ranks 1 to 13, each exactly once. Only such a deal
    /// can be laid out.
    static bool IsFullDeck(const std::vector<Card>& cards);

    /// The cards of a game as people write them, for reports of a deal: the game's deal text when it has
    /// one, else its seed's card order, each card as its rank symbol and its upper-case suit letter ("AH, 10S,
    /// KC"). This is not the form that `Read` reads.
    static std::string GetSerializedDealByGameInfo(const GameInfo& info);
    static void CopyDealToClipBoard(const GameInfo& info, engine::IClipboard& clipboard);
    /// "A", "J", "Q", "K", else the rank's number.
    static std::string GetRankSymbol(std::uint8_t rank);
    /// 'H', 'C', 'D' or 'S'; '*' for a value that is no suit.
    static char GetSuitSymbol(Suit suit);
};

} // namespace game
