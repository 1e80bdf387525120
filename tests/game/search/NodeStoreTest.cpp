#include "game/search/NodeStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace game
{
namespace
{

PackedPosition Distinct(std::uint32_t index)
{
    PackedPosition position;
    for (std::size_t byte = 0; byte < 4; ++byte)
        position.below[byte] = static_cast<std::uint8_t>(index >> (8 * byte));
    return position;
}

// Batches of new positions and their moves cross every kind of growth: node chunks, the table's doublings
// and a new chunk of moves. What the store foresees before each batch is never less than what it then takes.
TEST(NodeStore, ForeseesAtLeastTheBytesItTakesAcrossEveryGrowth)
{
    constexpr std::uint32_t batch = 300;
    NodeStore store;
    std::vector<StoredBridge> bridges(batch);
    std::uint32_t added = 0;
    int grown = 0;
    for (int round = 0; round < 70; ++round)
    {
        const auto before = store.Bytes();
        const auto foreseen = store.GrowthBytes(batch, batch);
        NodeId first = noNode;
        for (std::uint32_t index = 0; index < batch; ++index, ++added)
        {
            const auto id = store.FindOrAdd(Distinct(added), std::uint64_t{added} * 0x9E3779B97F4A7C15ULL);
            first = first == noNode ? id : first;
        }
        store.SetBridges(first, bridges);
        ASSERT_LE(store.Bytes() - before, foreseen) << "round " << round;
        grown += store.Bytes() > before ? 1 : 0;
    }
    EXPECT_EQ(store.RegisteredCount(), added);
    EXPECT_GT(grown, 6); // the rounds did cross growths
    EXPECT_EQ(NodeStore().GrowthBytes(0, 0), 0U);
}

} // namespace
} // namespace game
