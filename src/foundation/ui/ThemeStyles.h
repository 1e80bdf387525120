#pragma once

#include "foundation/ui/Theme.h"

#include <glm/vec4.hpp>

#include <string>

namespace foundation
{

/// One text style of the theme: its font file and its size in layout units.
struct TextStyle
{
    std::string font;
    float size = 42;
};

/// The palette, text styles and measures that every screen's layout is composed from. Sizes are layout
/// units on a screen 1125 wide.
struct ThemeStyles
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
        glm::vec4 dim = Rgb(0x000000, 0.55F); // behind windows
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
    float goldenSweepSeconds = 0.6F;
};

} // namespace foundation
