/*
 * Sends touches through the event system and checks which nodes are hit and which events they get,
 * in order. Listeners of one test write to one shared journal as "name event", so the order
 * between different nodes can be compared as well. The journal is not emptied within a test, so an
 * expected list covers everything since the test began. Hit tests ask Raycast directly and need no
 * listener.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenRect.h"
#include "support/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace
{

using engine::Node;
using engine::PointerEventData;
using engine::TouchPhase;
using testing::ElementsAre;

/// A touch area that writes every pointer event it gets into a journal.
class Listener final : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IDragHandler
{
public:
    // The journal is borrowed from the fixture, which is how several listeners come to share one
    // list.
    Listener(Node& node, std::vector<std::string>& journal) : Component(node), _journal(&journal) {}

    // An optional hook that lets a test act from inside a handler, while the event system is still
    // busy with the touch.
    std::function<void(const std::string&)> onEvent;

    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData& data) override
    {
        // Only the horizontal step is noted, cut to a whole number, so a purely vertical move
        // reads "drag 0".
        Note("drag " + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

private:
    void Note(const std::string& event)
    {
        // The entry is written before the hook runs, so an event whose hook destroys the node is
        // still on record.
        _journal->push_back(GetNode().Name() + " " + event);
        if (onEvent)
            onEvent(event);
    }

    std::vector<std::string>* _journal;
};

class EventSystemTest : public support::InterfaceFixture
{
protected:
    // Hides the base fixture's Box to add a listener. Without one the node can still be hit, but
    // takes no events itself.
    Node& Box(Node& parent, const std::string& name, glm::vec2 screenCentre, bool listen = true)
    {
        auto& node = InterfaceFixture::Box(parent, name, screenCentre);
        if (listen)
            node.AddComponent<Listener>(journal);
        return node;
    }

    [[nodiscard]] std::vector<std::string> HitNames(glm::vec2 at) const
    {
        std::vector<std::string> names;
        for (const auto& hit : events.Raycast(at))
            names.push_back(hit.node->Name());
        return names;
    }

    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, RaycastsFindTheTopmostFirstBySortingOrderThenHierarchy)
{
    auto& back = AddCanvas("back", {1080, 1920}, 0);
    auto& front = AddCanvas("front", {1080, 1920}, 5);
    Box(front, "overlay", {500, 500});
    Box(back, "first", {500, 500});
    auto& second = Box(back, "second", {520, 520});
    Box(second, "inner", {540, 540});
    auto& hidden = Box(back, "hidden", {500, 500});
    hidden.SetActive(false);
    // The higher canvas comes first, then a child before its parent and a later sibling before an
    // earlier one. The inactive node is left out though it covers the same spot.
    EXPECT_THAT(HitNames({530, 530}), ElementsAre("overlay", "inner", "second", "first"));

    second.SetAsFirstSibling(); // now drawn below "first"
    EXPECT_THAT(HitNames({530, 530}), ElementsAre("overlay", "first", "inner", "second"));
    // At -1 the front canvas falls below the other one at 0, so its overlay moves from first to
    // last.
    front.GetComponent<engine::Canvas>()->SetSortingOrder(-1);
    EXPECT_THAT(HitNames({530, 530}), ElementsAre("first", "inner", "second", "overlay"));
    EXPECT_THAT(HitNames({900, 900}), ElementsAre());
}

TEST_F(EventSystemTest, GroupsMasksAndDisabledCanvasesKeepTouchesAway)
{
    auto& canvas = AddCanvas("canvas");
    auto& panel = Box(canvas, "panel", {500, 500}, false);
    Box(panel, "inside", {500, 500});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // The group sits on the panel and switches off both the panel and the box inside it.
    EXPECT_THAT(HitNames({500, 500}), ElementsAre());
    group.SetBlocksRaycasts(true);

    panel.AddComponent<engine::RectMask>();
    Box(panel, "outside", {800, 800}); // hangs out of the masked panel
    // The box itself covers this point, but the panel's mask ends at 600, and what is cut off from
    // view cannot be touched either.
    EXPECT_THAT(HitNames({800, 800}), ElementsAre());
    EXPECT_THAT(HitNames({500, 500}), ElementsAre("inside", "panel"));

    auto& nested = panel.AddChild("nested");
    nested.AddComponent<engine::Canvas>().SetEnabled(false);
    Box(nested, "underDisabled", {450, 450});
    // The box under the disabled canvas covers this point and would otherwise come first.
    EXPECT_THAT(HitNames({450, 450}), ElementsAre("inside", "panel"));
}

TEST_F(EventSystemTest, APressAndReleaseOnTheSameObjectIsAClick)
{
    auto& canvas = AddCanvas("canvas");
    Box(canvas, "a", {300, 300});
    Box(canvas, "b", {700, 700});
    Touch(TouchPhase::Began, {300, 300});
    // The finger has slipped by 5 and 2 pixels, about 5.4 in all, which is still within the drag
    // threshold.
    Touch(TouchPhase::Ended, {305, 302});
    Touch(TouchPhase::Began, {300, 300});
    Touch(TouchPhase::Moved, {700, 700}); // slides onto b: a drag, so no click
    Touch(TouchPhase::Ended, {700, 700});
    // Enter and exit follow the finger, while up and the drag events stay with the node that was
    // pressed. That is why "a" is dragged after the finger has gone over to "b", which hears
    // nothing but enter and exit.
    EXPECT_THAT(journal, ElementsAre("a enter", "a down", "a up", "a click", "a exit", "a enter", "a down", "a exit",
                                     "b enter", "a begin", "a drag 400", "a up", "a end", "b exit"));
}

TEST_F(EventSystemTest, ADragBeginsOnlyPastTheThreshold)
{
    auto& canvas = AddCanvas("canvas");
    Box(canvas, "card", {500, 500});
    events.SetDragThreshold(10);
    Touch(TouchPhase::Began, {500, 500});
    // 6 across and 8 down are 10 by Pythagoras, and the distance has to be greater than the
    // threshold.
    Touch(TouchPhase::Moved, {506, 508}); // exactly 10 away: not yet
    EXPECT_THAT(journal, ElementsAre("card enter", "card down"));
    Touch(TouchPhase::Moved, {511, 500});
    Touch(TouchPhase::Moved, {531, 500});
    Touch(TouchPhase::Ended, {531, 500});
    // The first drag reports 5, the step from 506 to 511, and not the 11 from where the finger
    // went down. The release after a drag brings no click.
    EXPECT_THAT(journal, ElementsAre("card enter", "card down", "card begin", "card drag 5", "card drag 20", "card up",
                                     "card end", "card exit"));
}

TEST_F(EventSystemTest, AHandlerThatSwitchesTheSystemOffEndsTheTouchAtOnce)
{
    auto& canvas = AddCanvas("canvas");
    auto& box = Box(canvas, "a", {300, 300});
    box.GetComponent<Listener>()->onEvent = [&](const std::string& event) {
        if (event == "down")
        {
            events.SetEnabled(false); // as the input lock does
            // The node stays in place until the flush below, so the handler that is running does
            // not lose the object under it.
            box.Destroy();
        }
    };
    Touch(TouchPhase::Began, {300, 300});
    scenes.FlushDestroyed();
    events.SetEnabled(true);
    Touch(TouchPhase::Ended, {300, 300});
    // Switching off closes the enter with an exit but sends no up. The later release finds no
    // press to finish, so no click comes either.
    EXPECT_THAT(journal, ElementsAre("a enter", "a down", "a exit"));
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorThatListens)
{
    auto& canvas = AddCanvas("canvas");
    auto& button = Box(canvas, "button", {300, 300});
    // The label lies on top and is what the finger hits, but it has no handlers, so the events
    // climb to the button.
    Box(button, "label", {300, 300}, false);
    Touch(TouchPhase::Began, {300, 300});
    Touch(TouchPhase::Ended, {300, 300});
    EXPECT_THAT(journal, ElementsAre("button enter", "button down", "button up", "button click", "button exit"));
}

TEST_F(EventSystemTest, AScreenRectangleIsWhereTouchesHit)
{
    auto& canvas = AddCanvas("canvas", {540, 960}); // two pixels a unit
    auto& box = Box(canvas, "box", {300, 400}, false);
    box.Rect().SetLocalEulerAngles({0, 0, 90});
    box.Rect().SetSizeDelta({100, 50});
    // The rectangle comes back in screen pixels with y down, the same terms as touches, so it can
    // be compared with hits directly.
    const auto rect = engine::ScreenRect(box.Rect(), scenes);
    EXPECT_FLOAT_EQ(rect.x, 300 - 50); // turned a quarter: 100 pixels wide, 200 high
    EXPECT_FLOAT_EQ(rect.y, 400 - 100);
    EXPECT_FLOAT_EQ(rect.width, 100);
    EXPECT_FLOAT_EQ(rect.height, 200);
    // Five pixels to either side of the left edge decide between a hit and a miss, which ties the
    // rectangle to the area that takes touches.
    EXPECT_THAT(HitNames({rect.x + 5, rect.y + 5}), ElementsAre("box"));
    EXPECT_THAT(HitNames({rect.x - 5, rect.y + 5}), ElementsAre());
}

TEST_F(EventSystemTest, InputSeesOnlyTheFirstFingerWithoutMultiTouch)
{
    engine::InputState state;
    // The two fingers are in different phases, so the checks below can tell which of them was
    // read.
    state.touches = {{0, TouchPhase::Ended, {1, 2}}, {1, TouchPhase::Began, {3, 4}}};
    input.SetMultiTouch(false);
    input.BeginFrame(state);
    EXPECT_EQ(input.TouchCount(), 1u);
    EXPECT_TRUE(input.PrimaryReleasedThisFrame());
    EXPECT_FALSE(input.PrimaryPressedThisFrame());
    input.SetMultiTouch(true);
    // No new frame was begun, so the second finger was kept all along and only left out of the
    // count.
    EXPECT_EQ(input.TouchCount(), 2u);
}

} // namespace
