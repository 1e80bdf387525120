/*
 * Checks that pools reuse what was returned before they create more, and that each kind does its
 * own bookkeeping on the way. Integer pools number their items in order of creation, so the value
 * handed out tells whether it is new or reused. The component pool is tried on real scene nodes,
 * since copying a template also involves its parent, position and scale.
 */
#include "engine/scene/Node.h"
#include "foundation/pools/ComponentPool.h"
#include "foundation/pools/DespawnAllMemoryPool.h"
#include "foundation/pools/Instances.h"
#include "foundation/pools/Pool.h"
#include "foundation/ui/SimpleClickButton.h"
#include "support/SceneFixture.h"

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
    // Item 1 comes back from the idle ones, so made stays at 2 and the event list shows a spawn
    // without a second "created".
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"created 1", "spawn 1", "created 2", "spawn 2", "despawn 1", "spawn 1"}));

    pool.DespawnAll(); // active: b, then a
    EXPECT_TRUE(pool.ActiveItems().empty());
    // Items go back in active order, so a is returned last and is the first one out again.
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(pool.Spawn(), b);
}

class CountingPool : public DespawnAllMemoryPool<int>
{
public:
    // The factory keeps a reference to the caller's counter, which must outlive the pool. Three
    // items are made while the base is being constructed, before shown exists, so the factory must
    // not touch it.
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
    // Five spawns use up the three prepared items and create two more, which leaves five idle
    // after DespawnAll.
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
    // Each Instances object has its own store, so the value written through the first does not
    // appear here.
    EXPECT_EQ(another.Instance<Settings>().reads, 0);
}

class ComponentPools : public support::SceneFixture
{
};

TEST_F(ComponentPools, CopiesTheTemplateUnderTheParentAtScaleOne)
{
    auto& canvas = AddCanvas("customization");
    auto& prototype = canvas.AddChild("item");
    // Position and scale are both unusual on purpose: the copy must keep (5, 7), now relative to
    // the new parent, but go back to scale one.
    prototype.Rect().SetAnchoredPosition({5, 7}).SetLocalScale({2, 2, 1});
    prototype.AddChild("preview");
    auto& item = prototype.AddComponent<SimpleClickButton>();
    auto& content = canvas.AddChild("content");
    content.Rect().SetAnchoredPosition({100, 0});

    ComponentPool<SimpleClickButton> pool(item, content);
    auto* first = pool.Spawn();
    ASSERT_NE(first, &item);
    EXPECT_EQ(first->GetNode().Parent(), &content);
    EXPECT_EQ(first->GetNode().Rect().AnchoredPosition(), glm::vec2(5, 7));
    EXPECT_EQ(first->GetNode().Rect().LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_NE(first->GetNode().FindChild("preview"), nullptr);
    pool.Despawn(first);
    EXPECT_EQ(pool.Spawn(), first);
    // The second spawn reused the first copy, so the parent still has a single child.
    EXPECT_EQ(content.ChildCount(), 1U);
}

} // namespace
} // namespace foundation
