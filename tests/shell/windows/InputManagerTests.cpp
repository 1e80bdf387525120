/*
 * Checks that the input manager counts its holds, and that touches and the back key return only
 * when the last one is given back. Each test compares the count with its two effects: the event
 * system's enabled state and the back button's stoppers.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "foundation/screens/BackButton.h"
#include "shell/windows/InputManager.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace shell
{
namespace
{

class InputManagerTest : public support::SceneFixture
{
protected:
    engine::Input keys;
    // Declared before `input`, which is built from `events` and `back`.
    engine::EventSystem events{scenes};
    foundation::BackButton& back = root->AddComponent<foundation::BackButton>(keys);
    InputManager input{events, back};
};

TEST_F(InputManagerTest, NestedHoldsKeepTouchesAndTheBackKeyOffUntilTheLastEnds)
{
    {
        const auto outer = input.Hold();
        {
            const auto inner = input.Hold();
            EXPECT_EQ(input.Blocker(), 2);
            EXPECT_EQ(back.Stoppers(), 2);
        }
        EXPECT_FALSE(events.Enabled());
        EXPECT_FALSE(input.Unlocked());
    }
    EXPECT_TRUE(events.Enabled());
    EXPECT_TRUE(input.Unlocked());
    EXPECT_EQ(back.Stoppers(), 0);
}

TEST_F(InputManagerTest, AHoldMovedOrReleasedEarlyIsGivenBackOnce)
{
    auto first = input.Hold();
    auto second = std::move(first);
    // The moved-from hold owns nothing, so this changes no count.
    first.Release();
    EXPECT_EQ(input.Blocker(), 1);
    second.Release();
    // A repeated release has no effect, so the count stops at 0.
    second.Release();
    EXPECT_EQ(input.Blocker(), 0);
    EXPECT_TRUE(events.Enabled());
}

TEST_F(InputManagerTest, AnOverlayViewKeepsTouchesOnButNotTheBackKey)
{
    input.SetNativeInteractable(true);
    const auto lock = input.Hold();
    EXPECT_TRUE(events.Enabled());
    EXPECT_EQ(back.Stoppers(), 1);
    // Applies the hold still in force at once.
    input.SetNativeInteractable(false);
    EXPECT_FALSE(events.Enabled());
}

TEST_F(InputManagerTest, UnlockingAllClearsEveryHoldAndStopper)
{
    input.LockTouches();
    input.LockTouches();
    // This stopper was added past the input manager, and is cleared all the same.
    back.Disable();
    input.UnlockAllTouches();
    EXPECT_TRUE(input.Unlocked());
    EXPECT_EQ(back.Stoppers(), 0);
    EXPECT_TRUE(events.Enabled());
}

} // namespace
} // namespace shell
