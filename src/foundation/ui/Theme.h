#pragma once

#include <glm/vec4.hpp>

#include <string>

namespace foundation
{

/// An sRGB colour from its hexadecimal form 0xRRGGBB, with an alpha.
constexpr glm::vec4 Rgb(unsigned rgb, float alpha = 1)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
            static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
}

/// The switch's animation: its time, the knob's width and how much wider it grows while pressed.
struct ToggleLook
{
    float duration = 0.2F;
    float checkMarkResize = 10;
    float checkMarkOriginalSize = 100;
};

/// The spinner's lit and dim leaves, how fast the light runs and how much of the ring it lights.
struct SpinnerColours
{
    glm::vec4 colorA{1, 1, 1, 1};
    glm::vec4 colorB{1, 1, 1, 0.25F};
    float speed = 1;
    int percentVisible = 75;
};

/// One text style of the theme: its font file and its size in layout units.
struct TextStyle
{
    std::string font;
    float size = 42;
};

/// The one place of the game's look: the palette, text styles and measures every screen's layout is composed
/// from, and the widgets' motion. Sizes are layout units on a screen 1125 wide. Screens and widgets take their
/// look from here, never from numbers of their own.
struct Theme
{
    struct Palette
    {
        glm::vec4 felt = Rgb(0x1F6B45);
        glm::vec4 feltDeep = Rgb(0x0F4A2E);
        glm::vec4 gold = Rgb(0xF2C14E);
        glm::vec4 goldText = Rgb(0x5A3A06); // on gold
        glm::vec4 panel = Rgb(0xFDF9EF);
        glm::vec4 ink = Rgb(0x1B2230);   // on panels and cards
        glm::vec4 muted = Rgb(0x6B7280); // secondary text on panels
        glm::vec4 white = Rgb(0xFFFFFF); // on the felt
        glm::vec4 onFeltSoft = Rgb(0xBFE3CC);
        glm::vec4 red = Rgb(0xC8102E);
        glm::vec4 dim = Rgb(0x000000, 0.55F);     // behind windows
        glm::vec4 barEdge = Rgb(0x041A10, 0.55F); // the bottom bar's picture at its lower edge
        glm::vec4 switchOn = Rgb(0x34A853);
        glm::vec4 switchOff = Rgb(0xB8BDB9);
    } palette;

    struct Styles
    {
        TextStyle title{"Lato-Black.ttf", 72};
        TextStyle heading{"Lato-Black.ttf", 52};
        TextStyle button{"Lato-Black.ttf", 50};
        TextStyle body{"Lato-Regular.ttf", 42};
        TextStyle label{"Lato-Bold.ttf", 38};
        TextStyle caption{"Lato-Bold.ttf", 32};
        TextStyle topBar{"Lato-Bold.ttf", 40};
        TextStyle number{"Lato-Black.ttf", 64};
        TextStyle badge{"Lato-Black.ttf", 28};
    } styles;

    struct Measures
    {
        float screenMargin = 48;
        float panelPadding = 56;
        float gapSmall = 16;
        float gap = 32;
        float gapLarge = 56;
        float buttonHeight = 132;
        float roundButton = 128;
        float buttonMinWidth = 360;
        float minimumTouch = 120;
        float rowHeight = 132;
        float windowWidth = 960;
        float labelLift = 6; // a gold or plain button's lip: its label sits this far above the centre
    } measures;

    float bodyLineHeight = 1.3F;
    ToggleLook toggle;
    SpinnerColours spinner;
    float goldenSweepSeconds = 0.6F;
};

} // namespace foundation
