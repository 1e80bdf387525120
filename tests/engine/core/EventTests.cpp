/*
 * Checks how Event, Subscription and Handle behave when things change under them: handlers come
 * and go in mid-raise, an owner dies inside its own raise, a subscription ends with its holder,
 * and a handle reads null after its target's death.
 */
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::Event;
using engine::Subscription;

TEST(Event, HandlersAddedOrRemovedInMidRaiseWaitOrStopAtOnce)
{
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the handlers that refer to them. In Raise(1) the first handler removes
    // second before its turn and adds late, which has to wait; Raise(2) then reaches first and
    // late, self having ended itself.
    Subscription late;
    Subscription second;
    auto first = event.Subscribe([&](int value) {
        calls.push_back("first " + std::to_string(value));
        second.Reset(); // removed before its turn in this very raise
        if (!late)
            late = event.Subscribe([&](int v) { calls.push_back("late " + std::to_string(v)); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    auto self = std::make_unique<Subscription>();
    *self = event.Subscribe([&](int) {
        calls.push_back("self");
        self->Reset(); // a handler may end its own subscription
    });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "self", "first 2", "late 2"}));
    EXPECT_TRUE(event.HasSubscribers());
    first.Reset();
    late.Reset();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AHandlerMayDestroyTheOwnerAndRaiseAgainInMidRaise)
{
    struct Owner
    {
        Event<> changed;
        Subscription listening;
    };
    auto owner = std::make_unique<Owner>();
    int nested = 0;
    int ownersOwn = 0;
    auto again = owner->changed.Subscribe([&] {
        if (++nested == 1)
            owner->changed.Raise(); // re-entrant: every handler runs in the inner raise too
    });
    auto killer = owner->changed.Subscribe([&] { owner.reset(); });
    owner->listening = owner->changed.Subscribe([&] { ++ownersOwn; });

    // The outer raise calls again, whose inner raise calls again once more and then killer, which
    // destroys the event while both raises are still running on it.
    owner->changed.Raise();
    EXPECT_FALSE(owner);
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(ownersOwn, 0); // its subscription ended with it, before its turn came in either raise
    again.Reset();           // the event is gone: ending a subscription to it does nothing
}

TEST(Event, ASubscriptionEndsWithItsHolderUnlessDetached)
{
    Event<> event;
    int calls = 0;
    {
        auto held = event.Subscribe([&] { ++calls; });
        // Without Detach the returned subscription would end with this statement.
        event.Subscribe([&] { calls += 10; }).Detach();
        Subscription moved;
        moved = std::move(held);
        event.Raise();
    }
    event.Raise();
    // The first handler adds 1 in the first raise and is gone with moved by the second; the
    // detached one adds 10 in each, 21 in all.
    EXPECT_EQ(calls, 11 + 10);
}

TEST(Handle, NoticesItsTargetsDeathAndACopyLivesOnItsOwn)
{
    struct Thing : engine::Tracked<Thing>
    {
        int value = 7;
    };
    auto thing = std::make_unique<Thing>();
    const engine::Handle<Thing> handle(*thing);
    // The copy does not share the original's tracking, so toCopy stays valid when thing dies.
    auto copy = std::make_unique<Thing>(*thing);
    const engine::Handle<Thing> toCopy(copy.get());
    const auto watch = thing->Watch();
    EXPECT_EQ(handle->value, 7);

    thing.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(toCopy.Get(), copy.get());
    EXPECT_EQ(engine::Handle<Thing>(nullptr).Get(), nullptr);
}

} // namespace
