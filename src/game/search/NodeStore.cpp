/*
 * Keeps positions and their moves in fixed-size chunks, addressed by running numbers whose high
 * bits pick the chunk and low bits the place in it. A separate hash table with linear probing maps
 * content to node ids. Adding a node leaves that table alone; registering enters it there, after a
 * lookup has shown that its content is new.
 */
#include "game/search/NodeStore.h"

#include <algorithm>
#include <cassert>

namespace game
{

namespace
{
// Must be a power of two, because slots are picked by masking with the size minus one; doubling
// keeps it so.
constexpr std::size_t initialSlots = 1024;

std::uint32_t TagOf(std::uint64_t hash)
{
    return static_cast<std::uint32_t>(hash);
}
} // namespace

NodeStore::NodeStore() : _slots(initialSlots) {}

NodeId NodeStore::Add(const PackedPosition& position, std::uint64_t hash)
{
    if ((_nodeCount & nodeMask) == 0 && (_nodeCount >> nodeShift) == _nodes.size())
        _nodes.push_back(std::make_unique<StoredNode[]>(std::size_t{nodeMask} + 1));
    const auto id = static_cast<NodeId>(_nodeCount++);
    auto& node = (*this)[id];
    node = StoredNode{};
    node.position = position;
    node.hash = hash;
    return id;
}

NodeId NodeStore::Find(const PackedPosition& position, std::uint64_t hash) const
{
    // SlotOf ends at either the match or an empty slot, and an empty slot's id is already noNode.
    return _slots[SlotOf(position, hash)].id;
}

NodeId NodeStore::FindOrAdd(const PackedPosition& position, std::uint64_t hash)
{
    const auto found = Find(position, hash);
    if (found != noNode)
        return found;
    const auto id = Add(position, hash);
    Insert(id);
    return id;
}

// When another node already holds this content, `id` stays in the arena unregistered and callers
// get the other id.
NodeId NodeStore::Register(NodeId id)
{
    const auto& node = (*this)[id];
    const auto found = Find(node.position, node.hash);
    if (found != noNode)
        return found;
    Insert(id);
    return id;
}

std::span<const StoredBridge> NodeStore::Bridges(NodeId id) const
{
    const auto& node = (*this)[id];
    if (node.bridgeCount == 0)
        return {};
    return {&_bridges[node.firstBridge >> bridgeShift][node.firstBridge & bridgeMask], node.bridgeCount};
}

void NodeStore::SetBridges(NodeId id, std::span<const StoredBridge> bridges)
{
    assert(bridges.size() <= bridgeMask);
    auto& node = (*this)[id];
    // Set even for an empty list, which tells a position without moves from one not yet expanded.
    node.expanded = true;
    node.bridgeCount = static_cast<std::uint16_t>(bridges.size());
    if (bridges.empty())
        return;
    // A list must lie in one chunk, since Bridges returns it as a single span. At end 16380, ten
    // moves do not fit in the four places left, so they start a new chunk at 16384. An offset of 0
    // means the last chunk is exactly full, although room then reads 16384.
    const auto room = (bridgeMask + 1) - (_bridgeEnd & bridgeMask);
    if (_bridges.empty() || (_bridgeEnd & bridgeMask) == 0 || room < bridges.size())
    {
        _bridges.push_back(std::make_unique<StoredBridge[]>(std::size_t{bridgeMask} + 1));
        _bridgeEnd = static_cast<std::uint32_t>((_bridges.size() - 1) << bridgeShift);
    }
    node.firstBridge = _bridgeEnd;
    std::copy(bridges.begin(), bridges.end(), &_bridges.back()[_bridgeEnd & bridgeMask]);
    _bridgeEnd += static_cast<std::uint32_t>(bridges.size());
}

std::size_t NodeStore::Bytes() const
{
    return _nodes.size() * (std::size_t{nodeMask} + 1) * sizeof(StoredNode) +
           _bridges.size() * (std::size_t{bridgeMask} + 1) * sizeof(StoredBridge) + _slots.size() * sizeof(Slot);
}

std::size_t NodeStore::GrowthBytes(std::size_t nodes, std::size_t bridges) const
{
    constexpr std::size_t nodeChunk = std::size_t{nodeMask} + 1;
    constexpr std::size_t bridgeChunk = std::size_t{bridgeMask} + 1;
    const auto nodeChunks = (_nodeCount + nodes + nodeChunk - 1) / nodeChunk - _nodes.size();
    const auto used = std::size_t{_bridgeEnd & bridgeMask};
    const auto room = _bridges.empty() || used == 0 ? 0 : bridgeChunk - used;
    const auto bridgeChunks = bridges == 0 || room >= bridges ? 0 : 1 + (bridges - 1) / bridgeChunk;
    auto slots = _slots.size();
    // Follows the rule in Insert that at most half the slots are used: a 513th registered position
    // takes 1024 slots to 2048.
    while (2 * (_registered + nodes) > slots)
        slots *= 2;
    return nodeChunks * nodeChunk * sizeof(StoredNode) + bridgeChunks * bridgeChunk * sizeof(StoredBridge) +
           (slots - _slots.size()) * sizeof(Slot);
}

// Numbering restarts at 0, so an id kept from before would name a different node or none.
void NodeStore::Clear()
{
    _nodes.clear();
    _nodeCount = 0;
    _bridges.clear();
    _bridgeEnd = 0;
    _slots.assign(initialSlots, Slot{});
    _registered = 0;
}

std::size_t NodeStore::SlotOf(const PackedPosition& position, std::uint64_t hash) const
{
    const auto mask = _slots.size() - 1;
    // The loop ends because at least half the slots are empty. Entries are never removed singly,
    // so an empty slot proves the content absent. Comparing tags first spares most position
    // comparisons.
    for (auto index = static_cast<std::size_t>(hash) & mask;; index = (index + 1) & mask)
    {
        const auto& slot = _slots[index];
        if (slot.id == noNode || (slot.tag == TagOf(hash) && (*this)[slot.id].position == position))
            return index;
    }
}

void NodeStore::Insert(NodeId id)
{
    // Growing comes first, since it changes the mask and with it every slot index.
    if (2 * (_registered + 1) > _slots.size())
        Grow();
    auto& node = (*this)[id];
    node.registered = true;
    _slots[SlotOf(node.position, node.hash)] = {id, TagOf(node.hash)};
    ++_registered;
}

void NodeStore::Grow()
{
    std::vector<Slot> old(_slots.size() * 2);
    old.swap(_slots);
    const auto mask = _slots.size() - 1;
    for (const auto& slot : old)
        if (slot.id != noNode)
        {
            // The tag holds the hash's low bits, so it gives the starting slot without reading the
            // node. Registered contents are all distinct, so the first empty slot will do.
            auto index = static_cast<std::size_t>(slot.tag) & mask;
            while (_slots[index].id != noNode)
                index = (index + 1) & mask;
            _slots[index] = slot;
        }
}

} // namespace game
