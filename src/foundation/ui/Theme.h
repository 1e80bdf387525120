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

/// The one place of the game's look: colours, fonts, radii, spacing and the widgets' motion. Screens and
/// widgets take their look from here, never from numbers of their own.
struct Theme
{
    struct Colours
    {
        glm::vec4 felt = Rgb(0x1E6B3A);       // deep green table
        glm::vec4 feltShadow = Rgb(0x0B3A1D); // the vignette's edge
        glm::vec4 card = Rgb(0xFFFCF5);       // warm white
        glm::vec4 cardEdge = Rgb(0xC9C2B2);
        glm::vec4 gold = Rgb(0xE8B33A); // the main action and rewards
        glm::vec4 goldDeep = Rgb(0xB9811B);
        glm::vec4 textOnFelt = Rgb(0xFFFFFF);
        glm::vec4 textOnPanel = Rgb(0x23302A); // dark text on light panels, over 4.5:1
        glm::vec4 panel = Rgb(0xF7F4EC);
        glm::vec4 dimmer = Rgb(0x000000, 0.55F); // behind popup windows
        glm::vec4 switchOn = Rgb(0x34A853);
        glm::vec4 switchOff = Rgb(0xB8BDB9);
    } colours;

    struct Fonts
    {
        std::string regular = "Lato-Regular.ttf";
        std::string bold = "Lato-Bold.ttf";
        std::string ranks = "InterDisplay-Bold.ttf";
        float body = 44;
        float title = 64;
        float button = 52;
    } fonts;

    float panelRadius = 36;
    float buttonRadius = 28;
    float spacing = 24;
    float minimumTouch = 120; // every control's touch area, each way

    ToggleLook toggle;
    SpinnerColours spinner;
    float goldenSweepSeconds = 0.6F;
};

} // namespace foundation
