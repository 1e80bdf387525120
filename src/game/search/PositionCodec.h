#pragma once

#include "game/model/TableSnapshot.h"
#include "game/search/Node.h"
#include "game/search/NodeStore.h"
#include "game/search/PackedPosition.h"

#include <string>

namespace game
{

/// Turns the table into a packed position, and a packed position into a `Node` or its text key.
class PositionCodec
{
public:
    /// The table must hold each of the 52 cards once. A column's face-down cards are those below its first
    /// face-up one; a column without a face-up card counts as face up throughout, as its key says.
    static PackedPosition FromTable(const TableSnapshot& table);
    /// The key of the table's position, built from the piles without building a node.
    static std::string TableKey(const TableSnapshot& table);
    static Node Decode(const NodeStore& store, NodeId id);
    static Node Decode(const PackedPosition& position);
};

} // namespace game
