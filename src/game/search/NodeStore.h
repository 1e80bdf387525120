#pragma once

#include "game/search/PackedPosition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace game
{

/// Where a position lies in its store; stable until the store is cleared.
using NodeId = std::uint32_t;
inline constexpr NodeId noNode = 0xFFFFFFFF;

/// What a move does, beside where it leads.
enum BridgeFlags : std::uint8_t
{
    goodBridgeFlag = 1, // sends a free card to its foundation or turns up a face-down card
    turnsUpFlag = 2,    // turns up a face-down card
    fromFreeFlag = 4,   // moves one of the free cards
};

/// One move as the store keeps it.
struct StoredBridge
{
    NodeId target = noNode;
    std::uint8_t moveCard = 0;
    std::uint8_t flags = 0;
};

/// The positions of one game's search: a chunked arena of positions and of their moves, and a flat
/// open-addressing table that registers positions by content. A position may live in the arena without being
/// registered (the direct targets of a freshly built table position), so one content can have two nodes.
/// Chunks never move, so growing costs no copy of what is already kept.
class NodeStore
{
public:
    struct StoredNode
    {
        PackedPosition position;
        std::uint64_t hash = 0;
        std::uint32_t firstBridge = 0;
        std::uint16_t bridgeCount = 0;
        bool expanded = false;
        bool registered = false;
        std::uint32_t stamp = 0; // marks the walk that last visited the node
    };

    NodeStore();

    /// Adds a node without registering it.
    NodeId Add(const PackedPosition& position, std::uint64_t hash);
    /// The registered node of this content, or `noNode`.
    [[nodiscard]] NodeId Find(const PackedPosition& position, std::uint64_t hash) const;
    /// The registered node of this content, registering a new one when there is none.
    NodeId FindOrAdd(const PackedPosition& position, std::uint64_t hash);
    /// Registers `id` unless its content is registered already; answers the registered node.
    NodeId Register(NodeId id);

    StoredNode& operator[](NodeId id) { return _nodes[id >> nodeShift][id & nodeMask]; }
    const StoredNode& operator[](NodeId id) const { return _nodes[id >> nodeShift][id & nodeMask]; }
    [[nodiscard]] std::span<const StoredBridge> Bridges(NodeId id) const;
    /// Gives `id` these moves and marks it expanded.
    void SetBridges(NodeId id, std::span<const StoredBridge> bridges);

    [[nodiscard]] std::size_t NodeCount() const { return _nodeCount; }
    [[nodiscard]] std::size_t RegisteredCount() const { return _registered; }
    /// Bytes held by the arena and the table.
    [[nodiscard]] std::size_t Bytes() const;
    /// The bytes the store would hold beyond `Bytes()` after taking `nodes` more registered positions and
    /// `bridges` more moves given in lists of at most `bridges`.
    [[nodiscard]] std::size_t GrowthBytes(std::size_t nodes, std::size_t bridges) const;
    void Clear();

private:
    static constexpr unsigned nodeShift = 12;
    static constexpr std::uint32_t nodeMask = (1U << nodeShift) - 1;
    static constexpr unsigned bridgeShift = 14;
    static constexpr std::uint32_t bridgeMask = (1U << bridgeShift) - 1;

    struct Slot
    {
        NodeId id = noNode;
        std::uint32_t tag = 0; // the hash's low half: places the slot on growth, and most mismatches need no node
    };

    [[nodiscard]] std::size_t SlotOf(const PackedPosition& position, std::uint64_t hash) const;
    void Insert(NodeId id);
    void Grow();

    std::vector<std::unique_ptr<StoredNode[]>> _nodes;
    std::size_t _nodeCount = 0;
    std::vector<std::unique_ptr<StoredBridge[]>> _bridges;
    std::uint32_t _bridgeEnd = 0; // the next free bridge of the last chunk, as a global index
    std::vector<Slot> _slots;
    std::size_t _registered = 0;
};

} // namespace game
