/*
 * Pins down the contracts of the small collections: what order they keep, what they do with a
 * duplicate, and what they answer when empty or given a bad index. The hashed ones pair an order
 * with a membership test, so the tests look at both after each removal. The last test covers a
 * list that shows many entries through a few reused views.
 */
#include "foundation/collections/DynamicList.h"
#include "foundation/collections/HashList.h"
#include "foundation/collections/HashQueue.h"
#include "foundation/collections/HashSetAdd.h"
#include "foundation/collections/LinkedHashList.h"
#include "foundation/collections/ListAdd.h"
#include "foundation/collections/ListExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace foundation
{
namespace
{

using Ints = std::vector<int>;

TEST(HashQueue, KeepsArrivalOrderWithoutDuplicates)
{
    HashQueue<int> queue;
    for (const int item : {3, 1, 3, 2})
        queue.Enqueue(item);
    EXPECT_EQ(queue.ToArray(), (Ints{3, 1, 2}));
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.Dequeue(), 3);
    EXPECT_FALSE(queue.Contains(3));
    // Dequeuing 3 also removed it from the membership test, so it is accepted again and joins at
    // the end.
    queue.Enqueue(3);
    EXPECT_EQ(queue.ToArray(), (Ints{1, 2, 3}));
    // Add answers true even for an item already present, unlike HashSetAdd. The item keeps its old
    // place.
    EXPECT_TRUE(queue.Add(1));
    EXPECT_EQ(queue.ToArray(), (Ints{1, 2, 3}));
    EXPECT_EQ(Ints(queue.begin(), queue.end()), (Ints{1, 2, 3}));
}

TEST(HashQueue, DequeueOfAnEmptyQueueGivesTheDefault)
{
    HashQueue<int> queue(Ints{4, 4});
    EXPECT_EQ(queue.Dequeue(), 4);
    // The constructor kept only one of the two fours, so the queue is empty here and gives the int
    // default, 0, instead of throwing.
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_EQ(queue.Count(), 0);
    queue.Enqueue(5);
    queue.Clear();
    EXPECT_FALSE(queue.Contains(5));
    EXPECT_EQ(queue.Count(), 0);
}

TEST(AddCollections, TheSetRefusesAPresentItemAndTheListTakesIt)
{
    HashSetAdd<int> set;
    ListAdd<int> list;
    EXPECT_TRUE(set.Add(2));
    EXPECT_FALSE(set.Add(2));
    EXPECT_TRUE(list.Add(2));
    EXPECT_TRUE(list.Add(2));
    EXPECT_EQ(list, (ListAdd<int>{2, 2}));
    // Of 1, 2 and 3 the set already holds 2, so it grows to three items, not four.
    AddRange(set, Ints{1, 2, 3});
    EXPECT_EQ(set.size(), 3U);
}

TEST(HashList, IsAnIndexableListWithoutDuplicates)
{
    HashList<int> list(Ints{5, 6, 5});
    list.Insert(0, 4);
    // 6 is already in the list, so the insert is refused and does not move it to the front: 5, 6
    // becomes 4, 5, 6 and stays so.
    list.Insert(0, 6);
    EXPECT_EQ(list.ToArray(), (Ints{4, 5, 6}));
    EXPECT_EQ(list[1], 5);
    EXPECT_EQ(list.IndexOf(6), 2);
    EXPECT_EQ(list.IndexOf(9), -1);
    EXPECT_EQ(list.FirstOrDefault([](int v) { return v > 4; }), 5);
    EXPECT_FALSE(list.Remove(9));
    EXPECT_TRUE(list.Remove(5));
    // Index 7 is past the end of the remaining 4, 6 and is ignored; removing index 0 then leaves
    // only 6.
    list.RemoveAt(7);
    list.RemoveAt(0);
    EXPECT_EQ(list.ToArray(), (Ints{6}));
    list.Add(4);
    EXPECT_TRUE(list.Contains(4));
    EXPECT_FALSE(list.Contains(5));
}

TEST(LinkedHashList, AddsAtBothEndsOnceAndRemovesFromTheSetToo)
{
    LinkedHashList<int> list(Ints{2, 3});
    EXPECT_TRUE(list.AddFirst(1));
    EXPECT_FALSE(list.AddLast(2));
    EXPECT_TRUE(list.Add(4));
    EXPECT_EQ(list.ToArray(), (Ints{1, 2, 3, 4}));
    list.RemoveFirst();
    list.RemoveLast();
    list.Remove(9);
    EXPECT_EQ(list.ToArray(), (Ints{2, 3}));
    EXPECT_FALSE(list.Contains(1));
    // This succeeds only because RemoveFirst took 1 out of the set as well as out of the list.
    EXPECT_TRUE(list.AddFirst(1));
    EXPECT_EQ(list.First(), 1);
    list.Clear();
    // Removing from an empty list does nothing, and First answers nullopt rather than failing.
    list.RemoveFirst();
    EXPECT_EQ(list.First(), std::nullopt);
    EXPECT_EQ(list.Count(), 0);
}

class View : public IDynamicItem
{
public:
    void OnSetView(int index) override { shown = index; }
    int shown = -1;
};

TEST(DynamicList, RecyclesItsViewsAsTheWindowMoves)
{
    View a, b, c;
    DynamicList list({&a, &b, &c}, 10);
    // Three views over ten entries can start no later than 10 - 3 = 7, so asking for 9 is held at
    // 7 and the views show 7, 8 and 9.
    list.Initialize(9, 0);
    EXPECT_EQ(list.StartIndex(), 7);
    EXPECT_EQ((Ints{a.shown, b.shown, c.shown}), (Ints{7, 8, 9}));
    EXPECT_FALSE(list.FromStartToEnd());
    EXPECT_TRUE(list.FromEndToStart());
    // Moving back by one reuses the last view: c, which showed 9, now shows 6 in front of the
    // others.
    EXPECT_EQ(c.shown, 6);
    list.Initialize(0, 0);
    EXPECT_FALSE(list.FromEndToStart());
    EXPECT_TRUE(list.FromStartToEnd());
    EXPECT_EQ(list.StartIndex(), 1);

    list.Initialize(5, 2);
    EXPECT_EQ(list.StartIndex(), 0);
}

} // namespace
} // namespace foundation
