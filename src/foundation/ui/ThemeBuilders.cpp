/*
 * Builds the themed widgets as node trees under a parent that the caller gives. Small helpers
 * place a node, stretch it, and add a picture, a flat colour or a text; the buttons, the panel
 * window and the row are composed from them with the theme's measures and colours. The composed
 * builders return references to the parts that a screen goes on to fill or listen to, while the
 * nodes stay in the tree.
 */
#include "foundation/ui/ThemeBuilders.h"

#include "engine/resources/Pictures.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ButtonClickAnimation.h"
#include "foundation/ui/GoldenButton.h"

#include <algorithm>

namespace foundation
{

namespace
{

constexpr glm::vec2 Centre{0.5F, 0.5F};
constexpr float IconSize = 64;
// Used twice in the panel window, for the header's height and for the room the content leaves
// below it, so the two stay in step.
constexpr float PanelHeaderHeight = 150;

/// The shine's own curves: it brightens quickly and fades as it leaves; it runs at an even pace.
float ShineFade(float t)
{
    // Rises to 1 at half time and falls back to 0: a quarter and three quarters both give 0.5. The
    // fade towards 1 therefore ends with the shine invisible.
    return t < 0.5F ? t * 2 : (1 - t) * 2;
}

float ShineRun(float t)
{
    return t;
}

/// Buttons respond by their press feel, not by a tint.
engine::Button::Tints NoTints()
{
    return {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0.5F}};
}

} // namespace

ThemeBuilders::ThemeBuilders(engine::Pictures& pictures, engine::Fonts& fonts, engine::Tweens& tweens,
                             SharedRandom& random, Theme styles)
    : _pictures(pictures), _fonts(fonts), _tweens(tweens), _random(random), _styles(std::move(styles))
{
}

// Both anchors sit on one point, so the size delta is the node's real size and the offset is
// measured from that point.
engine::Node& ThemeBuilders::Place(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 offset)
{
    auto& node = parent.AddChild(std::move(name));
    node.Rect().SetAnchors(anchor, anchor).SetSizeDelta(size).SetAnchoredPosition(offset);
    return node;
}

engine::Node& ThemeBuilders::Fill(engine::Node& parent, std::string name)
{
    auto& node = parent.AddChild(std::move(name));
    node.Rect().Stretch();
    return node;
}

engine::Image& ThemeBuilders::Picture(engine::Node& node, const std::string& name)
{
    auto sprite = _pictures.Get(name);
    // Has to be read before the sprite is moved into the image below. A missing sprite counts as
    // having no border and gives a simple image.
    const bool sliced = sprite && sprite->HasBorder();
    auto& image = node.AddComponent<engine::Image>(std::move(sprite));
    image.SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
    // Pictures let the pointer through by default; the builders turn this back on for button faces
    // and the panel.
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& ThemeBuilders::Shade(engine::Node& node, glm::vec4 colour)
{
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(colour);
    return image;
}

engine::Text& ThemeBuilders::Label(engine::Node& node, const TextStyle& style, glm::vec4 colour, std::string text)
{
    auto& label = node.AddComponent<engine::Text>(_fonts, std::move(text));
    label.SetFont(style.font, style.font);
    label.SetFontSize(style.size);
    label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    // The caption size is the lower limit for shrinking, so a long button text can go from 50 down
    // to 32.
    label.SetShrinkToFit(true, _styles.styles.caption.size);
    label.SetColor(colour);
    label.SetRaycastTarget(false);
    return label;
}

GoldenButton& ThemeBuilders::GoldButton(engine::Node& parent, std::string name, std::string text, float width)
{
    const auto& measures = _styles.measures;
    // A narrow request is raised to the minimum: 200 becomes 360, while 500 stays.
    auto& node =
        Place(parent, std::move(name), Centre, {std::max(width, measures.buttonMinWidth), measures.buttonHeight});
    auto& face = Picture(node, "UI/ButtonGold");
    face.SetRaycastTarget(true);
    auto& button = node.AddComponent<engine::Button>(&face);
    button.SetTints(NoTints());
    // The group sits on the button's own node, so its alpha fades face, shine and label together.
    auto& group = node.AddComponent<engine::CanvasGroup>();
    auto& clip = Fill(node, "shineClip");
    clip.AddComponent<engine::RectMask>();
    auto& shine = Place(clip, "shine", Centre, {56, measures.buttonHeight - 12});
    auto& shineImage = Picture(shine, "UI/ButtonGoldShine");
    // Off until a sweep turns it on.
    shine.SetActive(false);
    auto& label = Fill(node, "label");
    // Raising the bottom edge by twice the lift and leaving the top alone moves the centre by the
    // lift: 12 units at the bottom put the text 6 higher.
    label.Rect().SetOffsetMin({measures.gapSmall, measures.labelLift * 2}).SetOffsetMax({-measures.gapSmall, 0});
    auto& caption = Label(label, _styles.styles.button, _styles.palette.goldText, std::move(text));
    GoldenButtonParts parts{button, shineImage, group, caption, ShineFade, ShineRun, _styles.goldenSweepSeconds};
    return node.AddComponent<GoldenButton>(std::move(parts), _tweens, _random);
}

engine::Button& ThemeBuilders::PlainButton(engine::Node& parent, std::string name, std::string text, float width)
{
    return FlatButton(parent, std::move(name), std::move(text), width, "UI/ButtonPlain", _styles.palette.ink);
}

engine::Button& ThemeBuilders::GreenButton(engine::Node& parent, std::string name, std::string text, float width)
{
    return FlatButton(parent, std::move(name), std::move(text), width, "UI/ButtonGreen", _styles.palette.white);
}

engine::Button& ThemeBuilders::FlatButton(engine::Node& parent, std::string name, std::string text, float width,
                                          const std::string& picture, glm::vec4 textColour)
{
    const auto& measures = _styles.measures;
    auto& node =
        Place(parent, std::move(name), Centre, {std::max(width, measures.buttonMinWidth), measures.buttonHeight});
    auto& face = Picture(node, picture);
    face.SetRaycastTarget(true);
    auto& button = node.AddComponent<engine::Button>(&face);
    button.SetTints(NoTints());
    // Added after the button, because its constructor looks the button up on this node.
    node.AddComponent<ButtonClickAnimation>(_tweens);
    auto& label = Fill(node, "label");
    label.Rect().SetOffsetMin({measures.gapSmall, measures.labelLift * 2}).SetOffsetMax({-measures.gapSmall, 0});
    Label(label, _styles.styles.button, textColour, std::move(text));
    return button;
}

engine::Image& ThemeBuilders::Icon(engine::Node& parent, const std::string& icon, glm::vec4 tint, float size)
{
    auto& node = Place(parent, "icon", Centre, {size, size});
    auto& image = Picture(node, icon);
    image.SetColor(tint);
    return image;
}

RoundButtonParts ThemeBuilders::RoundButton(engine::Node& parent, std::string name, const std::string& icon,
                                            std::string caption, bool gold)
{
    const float size = _styles.measures.roundButton;
    // The face is 4 units taller than wide, 128 by 132.
    auto& node = Place(parent, std::move(name), Centre, {size, size + 4});
    auto& face = Picture(node, gold ? "UI/ButtonRoundGold" : "UI/ButtonRound");
    face.SetRaycastTarget(true);
    auto& button = node.AddComponent<engine::Button>(&face);
    button.SetTints(NoTints());
    node.AddComponent<ButtonClickAnimation>(_tweens);
    auto& iconImage = Icon(node, icon, gold ? _styles.palette.goldText : _styles.palette.white, IconSize);
    // Two units up is the centre of the upper 128 by 128 part of the face.
    iconImage.GetNode().Rect().SetAnchoredPosition({0, 2});
    // Without a caption no text node is made and the second part is null, which callers have to
    // expect.
    if (caption.empty())
        return {button, nullptr};
    auto& under = Place(node, "caption", {0.5F, 0}, {size * 2, _styles.styles.caption.size * 1.4F});
    // With the pivot on its top edge the caption hangs below the button, 8 units under the bottom
    // edge.
    under.Rect().SetPivot({0.5F, 1}).SetAnchoredPosition({0, -_styles.measures.gapSmall / 2});
    return {button, &Label(under, _styles.styles.caption, _styles.palette.white, std::move(caption))};
}

PanelParts ThemeBuilders::PanelWindow(engine::Node& root, std::string title, float height)
{
    const auto& measures = _styles.measures;
    Shade(Fill(root, "dim"), _styles.palette.dim);
    auto& panel = Place(root, "panel", Centre, {measures.windowWidth, height});
    // The panel takes the pointer itself, so a press on its empty parts lands on it and not on
    // what lies behind.
    Picture(panel, "UI/Panel").SetRaycastTarget(true);
    auto& header = Place(panel, "header", {0.5F, 1}, {measures.windowWidth - 48, PanelHeaderHeight});
    header.Rect().SetPivot({0.5F, 1}).SetAnchoredPosition({0, -24});
    Picture(header, "UI/PanelHeader");
    auto& titleNode = Fill(header, "title");
    titleNode.Rect().SetOffsetMin({measures.panelPadding, measures.gapSmall});
    titleNode.Rect().SetOffsetMax({-measures.panelPadding, 0});
    auto& titleText = Label(titleNode, _styles.styles.title, _styles.palette.white, std::move(title));
    auto& content = Fill(panel, "content");
    // The bottom inset clears the action strip: 56 + 132 + 32 = 220 units.
    content.Rect().SetOffsetMin({measures.panelPadding, measures.panelPadding + measures.buttonHeight + measures.gap});
    // The top inset clears the header, its 24 units of margin and a gap: 206 units. A panel 900
    // high thus leaves 474 for content, and a height of 426 or less leaves none.
    content.Rect().SetOffsetMax({-measures.panelPadding, -(PanelHeaderHeight + 24 + measures.gap)});
    // Twice the padding off the window's width gives 848 units, the same width as the content
    // above.
    auto& actions =
        Place(panel, "actions", {0.5F, 0}, {measures.windowWidth - 2 * measures.panelPadding, measures.buttonHeight});
    actions.Rect().SetPivot({0.5F, 0}).SetAnchoredPosition({0, measures.panelPadding});
    return {panel, titleText, content, actions};
}

RowParts ThemeBuilders::Row(engine::Node& parent, std::string name, const std::string& icon, std::string label)
{
    const auto& measures = _styles.measures;
    auto& row = parent.AddChild(std::move(name));
    // Anchored to both top corners with a width delta of 0, the row is as wide as its parent. No
    // vertical position is set here, so rows under one parent coincide until something arranges
    // them.
    row.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1}).SetSizeDelta({0, measures.rowHeight});
    Picture(row, "UI/Row");
    // The offset places the icon's centre at 64, so it covers 32 to 96 from the left edge.
    auto& iconNode = Place(row, "icon", {0, 0.5F}, {IconSize, IconSize}, {measures.gap + IconSize / 2, 0});
    Picture(iconNode, icon).SetColor(_styles.palette.ink);
    auto& labelNode = Fill(row, "label");
    // The label starts at 128, one gap after the icon, and ends 212 short of the right edge, where
    // the right slot begins.
    labelNode.Rect().SetOffsetMin({measures.gap * 2 + IconSize, 0}).SetOffsetMax({-(measures.gap + 180), 0});
    auto& text = Label(labelNode, _styles.styles.label, _styles.palette.ink, std::move(label));
    text.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    // Centred 122 from the right edge, this 180 wide slot covers 32 to 212 and meets the label
    // without overlapping it. The 180 and its half, 90, have to change together with the label's
    // inset.
    auto& right = Place(row, "right", {1, 0.5F}, {180, measures.rowHeight}, {-(measures.gap + 90), 0});
    return {row, text, right};
}

} // namespace foundation
