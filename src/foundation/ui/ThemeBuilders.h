#pragma once

#include "foundation/ui/Theme.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine
{
class Button;
class Fonts;
class Image;
class Node;
class Pictures;
class Text;
class Tweens;
} // namespace engine

namespace foundation
{

class GoldenButton;
class SharedRandom;

/// A round button with its caption under it.
struct RoundButtonParts
{
    engine::Button& button;
    engine::Text* caption;
};

/// A panel window: the dimmed screen, the panel, its title, the inset content and the row of actions.
struct PanelParts
{
    engine::Node& panel;
    engine::Text& title;
    engine::Node& content;
    engine::Node& actions;
};

/// A settings row: its label and the place at its right for a switch or an arrow.
struct RowParts
{
    engine::Node& row;
    engine::Text& label;
    engine::Node& right;
};

/// Makes the parts every screen is composed of from the theme's pictures, fonts and measures, so that no
/// layout holds a colour, a font or a size of its own.
class ThemeBuilders
{
public:
    ThemeBuilders(engine::Pictures& pictures, engine::Fonts& fonts, engine::Tweens& tweens, SharedRandom& random,
                  Theme styles = {});

    [[nodiscard]] const Theme& Styles() const { return _styles; }
    [[nodiscard]] const Theme::Palette& Palette() const { return _styles.palette; }
    [[nodiscard]] const Theme::Measures& Measures() const { return _styles.measures; }

    /// A child anchored at one point of its parent, of the given size, offset from that point.
    static engine::Node& Place(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 offset = {});
    /// A child that fills its parent.
    static engine::Node& Fill(engine::Node& parent, std::string name);

    /// The named picture, nine-sliced when it has a border; it takes no touches.
    engine::Image& Picture(engine::Node& node, const std::string& name);
    /// A full-screen colour, such as the dimmer behind windows; it takes the touches it covers.
    engine::Image& Shade(engine::Node& node, glm::vec4 colour);
    /// A centred text in one of the theme's styles.
    engine::Text& Label(engine::Node& node, const TextStyle& style, glm::vec4 colour, std::string text);

    /// The gold main-action button, with its shine; at least the theme's least width.
    GoldenButton& GoldButton(engine::Node& parent, std::string name, std::string text, float width);
    /// The second action, on a panel.
    engine::Button& PlainButton(engine::Node& parent, std::string name, std::string text, float width);
    /// The second action, on the felt.
    engine::Button& GreenButton(engine::Node& parent, std::string name, std::string text, float width);
    /// A round button with a white icon; the caption, when given, lies under it on the felt.
    RoundButtonParts RoundButton(engine::Node& parent, std::string name, const std::string& icon,
                                 std::string caption = {}, bool gold = false);
    /// A panel window over a dimmed screen, `height` high, centred.
    PanelParts PanelWindow(engine::Node& root, std::string title, float height);
    /// A settings row with an icon in ink and its label.
    RowParts Row(engine::Node& parent, std::string name, const std::string& icon, std::string label);

private:
    engine::Button& FlatButton(engine::Node& parent, std::string name, std::string text, float width,
                               const std::string& picture, glm::vec4 textColour);
    engine::Image& Icon(engine::Node& parent, const std::string& icon, glm::vec4 tint, float size);

    engine::Pictures& _pictures;
    engine::Fonts& _fonts;
    engine::Tweens& _tweens;
    SharedRandom& _random;
    Theme _styles;
};

} // namespace foundation
