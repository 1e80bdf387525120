/*
 * Builds the title scene from code: a canvas scaled to the table, then the background, the logo
 * and the play button, and last the component that runs them. Open() registers this as the scene's
 * builder and then loads the scene by the same name. Pictures are optional throughout: each piece
 * asks whether its picture exists and otherwise uses a plain colour or text, or is left out.
 */
#include "app/TitleScreen.h"
#include "engine/core/Engine.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>

namespace app
{

namespace
{

constexpr glm::vec2 TableSize{1125, 2436}; // layout units; the screen shows the table's full width
constexpr glm::vec4 Felt{0.12f, 0.42f, 0.27f, 1};
constexpr glm::vec4 GoldLight{1.0f, 0.95f, 0.77f, 1};
constexpr glm::vec4 Gold{0.94f, 0.71f, 0.16f, 1};
constexpr glm::vec4 Ink{0.35f, 0.2f, 0.0f, 1};

// Adds a named child pinned to one point of its parent. Both anchors are the same point, so `size`
// is the child's own size in layout units, whatever the parent's size. The anchor is a share of
// the parent, with y counted from the bottom.
engine::Node& Place(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size)
{
    auto& node = parent.AddChild(std::move(name));
    node.Rect().SetAnchors(anchor, anchor).SetSizeDelta(size);
    return node;
}

/// A picture when the assets have it, else a plain fill of the colour.
engine::Image& Picture(engine::Node& node, engine::Pictures& pictures, const std::string& name, glm::vec4 fill)
{
    if (pictures.Has(name))
        return node.AddComponent<engine::Image>(pictures.Get(name));
    // The fill colour goes only on this plain image; a picture that was found keeps its own
    // colours.
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(fill);
    return image;
}

engine::Text& Label(engine::Node& node, engine::Fonts& fonts, std::string text, const char* font, float size)
{
    auto& label = node.AddComponent<engine::Text>(fonts, std::move(text));
    label.SetFont(font, font);
    label.SetFontSize(size);
    label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    // Text never takes a press, so a label on a button leaves the press to the button.
    label.SetRaycastTarget(false);
    return label;
}

void Background(engine::Node& root, engine::Pictures& pictures)
{
    auto& felt = Place(root, "background", {0.5f, 0.5f}, TableSize);
    Picture(felt, pictures, "Backgrounds/Default", Felt).SetRaycastTarget(false);
}

/// Four aces fanned out above the name, when the card faces are there.
void FanOfAces(engine::Node& root, engine::Pictures& pictures)
{
    static constexpr std::array suits{"Spades", "Hearts", "Clubs", "Diamonds"};
    // A point without size, three quarters of the way up the logo, from which the cards are laid
    // out.
    auto& fan = Place(root, "aces", {0.5f, 0.75f}, {0, 0});
    for (std::size_t i = 0; i < suits.size(); ++i)
    {
        const auto face = std::string("Cards/Classic/") + suits[i] + ".1";
        // The first missing face ends the fan, and cards already added stay: with only spades and
        // hearts present, two cards show.
        if (!pictures.Has(face))
            return;
        // Centred on zero, so the fan is symmetric: the four turns are -21, -7, 7 and 21.
        const float turn = (static_cast<float>(i) - 1.5f) * 14;
        auto& card = fan.AddChild(face);
        // The pivot lies 0.6 of the card's height, about 266 units, below its lower edge. The
        // cards therefore swing around a shared point beneath them and spread out instead of
        // spinning in place.
        card.Rect().SetSizeDelta({300, 444}).SetPivot({0.5f, -0.6f}).SetLocalEulerAngles({0, 0, -turn});
        if (pictures.Has("Cards/DropShadow"))
        {
            // The shadow is 48 units wider and 56 taller than the card, and sits slightly right
            // and down, so its edge shows around the face.
            auto& shadow = Place(card, "shadow", {0.5f, 0.5f}, {348, 500});
            shadow.Rect().SetAnchoredPosition({6, -12});
            auto& image = shadow.AddComponent<engine::Image>(pictures.Get("Cards/DropShadow"));
            image.SetType(engine::Image::Type::Sliced);
            image.SetRaycastTarget(false);
        }
        auto& faceNode = card.AddChild("face");
        // Anchors in opposite corners with no size difference stretch the face over the whole
        // card.
        faceNode.Rect().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
        faceNode.AddComponent<engine::Image>(pictures.Get(face)).SetRaycastTarget(false);
    }
}

/// The logo when the assets have it; else the name in gold letters under a fan of aces, and the kind of game.
engine::Node& Logo(engine::Node& root, engine::Pictures& pictures, engine::Fonts& fonts)
{
    auto& logo = Place(root, "logo", {0.5f, 0.58f}, {1080, 446});
    if (pictures.Has("Brand/Quorendil"))
    {
        logo.AddComponent<engine::Image>(pictures.Get("Brand/Quorendil")).SetRaycastTarget(false);
        return logo;
    }
    // From here the logo node carries no image itself, only children. Callers still get the same
    // node, so the entrance scales either form as one.
    FanOfAces(logo, pictures);
    auto& title = Label(Place(logo, "title", {0.5f, 0.3f}, {1040, 240}), fonts, "Quorendil", "Lato-Black.ttf", 190);
    title.SetGradient(std::pair(GoldLight, Gold));
    auto& subtitle = Label(Place(logo, "subtitle", {0.5f, 0.02f}, {1000, 90}), fonts, "Patience", "Lato-Bold.ttf", 64);
    subtitle.SetColor({1, 1, 1, 0.85f});
    return logo;
}

engine::Button& PlayButton(engine::Node& root, const TitleScreen::Needs& needs)
{
    // The constant counts from the top but anchors count from the bottom: 1 - 0.64 puts the centre
    // at 0.36.
    auto& node = Place(root, "playButton", {0.5f, 1 - TitleScreen::PlayButtonFromTop}, {600, 190});
    auto& image = Picture(node, needs.pictures, "UI/ButtonGold", Gold);
    image.SetType(engine::Image::Type::Sliced);
    auto& label = node.AddChild("playLabel");
    label.Rect().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 6});
    Label(label, needs.fonts, "Play", "Lato-Black.ttf", 84).SetColor(Ink);
    auto& button = node.AddComponent<engine::Button>(&image);
    button.SetTints({{1, 1, 1, 1}, {0.82f, 0.76f, 0.66f, 1}, {0.75f, 0.75f, 0.75f, 0.5f}});
    return button;
}

} // namespace

void TitleScreen::Open(engine::Engine& engine)
{
    const Needs needs{engine.GetPictures(), engine.GetFonts(), engine.GetInput(),
                      engine.GetTweens(),   engine.App(),      engine.GetLog()};
    // The builder keeps its own copy of `needs`, because the local one ends with Open(). The copy
    // still refers to the engine's services, so they must outlive the registered builder.
    engine.GetScenes().RegisterScene(SceneName, [needs](engine::Node& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>(TableSize, 0.0f);
        Background(root, needs.pictures);
        auto& logo = Logo(root, needs.pictures, needs.fonts);
        auto& play = PlayButton(root, needs);
        // Added last, since it takes references to the logo and the button.
        root.AddComponent<TitleScreen>(needs, play, logo);
    });
    engine.GetScenes().Load(SceneName);
}

} // namespace app
