#include "foundation/pools/DespawnAllMemoryPool.h"
#include "foundation/pools/Instances.h"
#include "foundation/pools/Pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace foundation
{
namespace
{

TEST(Pool, HandsOutTheLastReturnedItemBeforeCreatingAnother)
{
    int made = 0;
    Pool<int> pool([&made] { return ++made; });
    std::vector<std::string> events;
    auto created = pool.OnCreated.Subscribe([&](int i) { events.push_back("created " + std::to_string(i)); });
    auto spawned = pool.OnSpawn.Subscribe([&](int i) { events.push_back("spawn " + std::to_string(i)); });
    auto despawned = pool.OnDespawn.Subscribe([&](int i) { events.push_back("despawn " + std::to_string(i)); });

    const int a = pool.Spawn();
    const int b = pool.Spawn();
    pool.Despawn(a);
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"created 1", "spawn 1", "created 2", "spawn 2", "despawn 1", "spawn 1"}));

    pool.DespawnAll(); // active: b, then a
    EXPECT_TRUE(pool.ActiveItems().empty());
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(pool.Spawn(), b);
}

class CountingPool : public DespawnAllMemoryPool<int>
{
public:
    explicit CountingPool(int& made) : DespawnAllMemoryPool<int>([&made] { return ++made; }, 3) {}
    std::vector<int> shown;

protected:
    void OnSpawned(int item) override { shown.push_back(item); }
    void OnDespawned(int item) override { std::erase(shown, item); }
};

TEST(DespawnAllMemoryPool, FillsUpFrontAndTakesBackEverything)
{
    int made = 0;
    CountingPool pool(made);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.IdleCount(), 3U);
    for (int i = 0; i < 5; ++i)
        pool.Spawn();
    EXPECT_EQ(made, 5);
    EXPECT_EQ(pool.shown.size(), 5U);
    pool.DespawnAll();
    EXPECT_TRUE(pool.shown.empty());
    EXPECT_TRUE(pool.Spawned().empty());
    EXPECT_EQ(pool.IdleCount(), 5U);
    EXPECT_EQ(pool.Spawn(), pool.Spawned().front());
    EXPECT_EQ(made, 5);
}

TEST(Instances, MakesEachTypeOnceAndKeepsIt)
{
    struct Settings
    {
        int reads = 0;
    };
    Instances instances;
    instances.Instance<Settings>().reads = 4;
    EXPECT_EQ(instances.Instance<Settings>().reads, 4);
    EXPECT_EQ(&instances.Instance<Settings>(), &instances.Instance<Settings>());
    Instances another;
    EXPECT_EQ(another.Instance<Settings>().reads, 0);
}

} // namespace
} // namespace foundation
