/*
 * Drives buttons, toggles, sliders, scroll views and text fields with simulated touches, wheel
 * steps and typed text, and checks their values, their callbacks and how they look. Touches reach
 * a control at once, while whatever a control does in its update, such as following a group,
 * gliding on or reading typed text, happens only when Frames runs. The order of feeding input and
 * running frames is therefore part of what each test checks. The scroll view tests reuse the same
 * canvas and frame helper on a viewport of known size.
 */
#include "engine/core/FrameTime.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/FakeTextRasterizer.h"
#include "support/InterfaceFixture.h"

namespace
{

using engine::Node;
using engine::TouchPhase;

class ControlsTest : public support::InterfaceFixture
{
protected:
    // The canvas has to exist by the end of this constructor, as the scroll view fixture derived
    // from this one builds on it in its own.
    ControlsTest() : canvas(&AddCanvas("canvas")) {}

    // Runs whole frames of equal length, a sixtieth of a second unless told otherwise, so 30
    // frames are half a second.
    void Frames(int count, float seconds = 1.0f / 60)
    {
        for (int i = 0; i < count; ++i)
        {
            // Both clocks get the same step, so a control moves on whichever of them it reads.
            time.delta = time.unscaledDelta = seconds;
            // First-frame calls go before the frame calls, so a component added since the last
            // frame is started before it is updated.
            scenes.RunFirstFrameCalls();
            scenes.RunFrameCalls(time);
        }
    }

    Node* canvas;
    engine::FrameTime time;
};

TEST_F(ControlsTest, AButtonShowsThePressAtOnceAndClicksOnlyWhileInteractable)
{
    auto& node = Box(*canvas, "button", {300, 300});
    auto& image = node.AddComponent<engine::Image>();
    auto& button = node.AddComponent<engine::Button>(&image);
    int clicks = 0;
    auto subscription = button.OnClick.Subscribe([&] { ++clicks; });

    Touch(TouchPhase::Began, {300, 300});
    EXPECT_TRUE(button.Pressed());
    // No frame has run since the touch, so the tint cannot have come from an update.
    EXPECT_LT(image.PaintColor().r, 1); // darker from the very frame of the press
    Touch(TouchPhase::Ended, {300, 300});
    EXPECT_EQ(image.PaintColor(), glm::vec4(1));
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(image.PaintColor().a, 1);

    button.SetInteractable(true);
    auto& group = canvas->AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    // The tap is refused straight away, before the button has had an update to show that it is
    // disabled.
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    Frames(1); // the button follows the group's change in its update
    EXPECT_LT(image.PaintColor().a, 1);
}

TEST_F(ControlsTest, AToggleFlipsOnAClickAndShowsItsMark)
{
    auto& node = Box(*canvas, "toggle", {300, 300});
    auto& mark = node.AddChild("mark").AddComponent<engine::Image>();
    auto& toggle = node.AddComponent<engine::Toggle>(&mark, true);
    std::vector<bool> changes;
    auto subscription = toggle.OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Tap({300, 300});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark.Enabled());
    toggle.SetIsOn(false); // unchanged: nothing raised
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.Enabled());
    // Only the tap is on record: setting the same value raises nothing, and the quiet setter
    // changes the mark without a call.
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange)
{
    auto& node = Box(*canvas, "slider", {540, 300}); // 200 wide: from x 440 to 640
    auto& fill = node.AddChild("fill");
    auto& slider = node.AddComponent<engine::Slider>(&fill);
    slider.SetRange(0, 3);
    slider.SetWholeNumbers(true);
    Touch(TouchPhase::Began, {500, 300}); // 30% along
    // The finger is 60 of 200 along, which is 0.9 of the range 0 to 3 and rounds to 1.
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // The fill follows the rounded value, a third, and not the finger's 30%.
    EXPECT_FLOAT_EQ(fill.Rect().AnchorMax().x, 1.0f / 3);
    Touch(TouchPhase::Moved, {900, 300}); // past the end
    Touch(TouchPhase::Ended, {900, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    // Values set from code are held to the range just like those from a finger.
    slider.SetValue(-5);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

class ScrollViewTest : public ControlsTest
{
protected:
    ScrollViewTest()
    {
        // A viewport 200 high showing the top of a content 1000 high.
        viewport = &Box(*canvas, "viewport", {540, 960});
        viewport->AddComponent<engine::RectMask>();
        content = &viewport->AddChild("content");
        // The content hangs from the viewport's top edge by its own top edge. At y = 0 its top
        // shows, a positive y moves it up, and the end is at 1000 - 200 = 800.
        content->Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 1000});
        scroll = &viewport->AddComponent<engine::ScrollView>(*content);
        InterfaceFixture::Box(*content, "item", {540, 900}); // something to press inside the content
    }

    Node* viewport = nullptr;
    Node* content = nullptr;
    engine::ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentWithinItsBounds)
{
    // A normalized y of 1 is the top of the content and 0 is the bottom.
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
    Touch(TouchPhase::Began, {540, 960});
    Touch(TouchPhase::Moved, {540, 900}); // up by 60: 50 past the threshold, then 60 of drag in all
    Touch(TouchPhase::Moved, {540, 800});
    Touch(TouchPhase::Ended, {540, 800});
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 160);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1 - 160.0f / 800);

    Touch(TouchPhase::Began, {540, 960});
    // The finger goes down by 1040, far more than the 160 there is to scroll back.
    Touch(TouchPhase::Moved, {540, 2000}); // far down: stops at the top
    Touch(TouchPhase::Ended, {540, 2000});
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 0);
}

TEST_F(ScrollViewTest, AFlickCarriesOnAndSlowsDown)
{
    Frames(1);
    Touch(TouchPhase::Began, {540, 1000});
    for (int i = 1; i <= 5; ++i)
    {
        Touch(TouchPhase::Moved, {540, 1000.0f - 20 * static_cast<float>(i)});
        // A frame after each move gives the scroll view time to measure against: 20 pixels in a
        // sixtieth of a second is a finger speed of 1200 a second.
        Frames(1);
    }
    Touch(TouchPhase::Ended, {540, 900});
    const float released = content->Rect().AnchoredPosition().y;
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 100);
    Frames(30);
    EXPECT_GT(content->Rect().AnchoredPosition().y, released + 10);
    EXPECT_LT(scroll->Velocity().y, speed * 0.6f);
    Frames(600);
    // After ten seconds the speed has to be exactly zero, not a small remainder that would keep
    // the content creeping.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    EXPECT_LE(content->Rect().AnchoredPosition().y, 800);
}

TEST_F(ScrollViewTest, TheWheelScrollsByStepsAndPositionsCanBeSet)
{
    engine::InputState state;
    // The wheel frame below holds no touch and so no position; this press and release are what put
    // the pointer over the viewport.
    state.touches.push_back({0, TouchPhase::Began, {540, 960}});
    Feed(state);
    state.touches[0].phase = TouchPhase::Ended;
    Feed(state);
    state.touches.clear();
    state.wheel = -2; // towards the user: further down the content
    Feed(state);
    // Two steps make 120 units, so one step is 60.
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 120);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 800);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 0);
}

TEST_F(ControlsTest, ATextFieldTakesTypedTextWhileSelected)
{
    support::FakeTextRasterizer rasterizer;
    engine::Fonts fonts(rasterizer, "fonts");
    auto& node = Box(*canvas, "field", {300, 300});
    auto& text = node.AddComponent<engine::Text>(fonts);
    auto& placeholder = node.AddChild("placeholder").AddComponent<engine::Text>(fonts, "Name");
    auto& field = node.AddComponent<engine::TextField>(events, input, text, &placeholder);
    field.SetCharacterLimit(4);
    std::string submitted;
    auto subscription = field.OnSubmit.Subscribe([&](const std::string& value) { submitted = value; });
    // The field takes its text in its update, so each input needs a frame after it.
    const auto typeFrame = [&](engine::InputState state) {
        Feed(std::move(state));
        Frames(1);
    };

    // The field is not selected yet, so typed text passes it by.
    typeFrame({{}, false, 0, "ignored"});
    EXPECT_EQ(field.Value(), "");
    Tap({300, 300});
    Frames(1);
    EXPECT_TRUE(field.Focused());
    // The value is still empty, so it is the focus that hides the placeholder.
    EXPECT_FALSE(placeholder.Enabled());
    typeFrame({{}, false, 0, "Zo\xc3\xab!x"}); // four characters fit, one of them two bytes long
    EXPECT_EQ(field.Value(), "Zo\xc3\xab!");
    // The bar is the caret, added to the shown text only; the value stays free of it.
    EXPECT_EQ(text.Content(), "Zo\xc3\xab!|");
    typeFrame({{}, false, 0, "", true});
    typeFrame({{}, false, 0, "", true});
    // Each of the two frames takes away one whole character: first the exclamation mark, then both
    // bytes of the accented letter together.
    EXPECT_EQ(field.Value(), "Zo");
    typeFrame({{}, false, 0, "", false, true});
    EXPECT_EQ(submitted, "Zo");
    // Submitting also ends the focus, and the caret goes with it.
    EXPECT_FALSE(field.Focused());
    EXPECT_EQ(text.Content(), "Zo");
}

} // namespace
