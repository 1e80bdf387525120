/*
 * Builds two pieces of gift interface: a panel with a progress bar, and a window where the box
 * opens and shows its rewards. Both draw the box through GiftBoxPicture, the panel at half size.
 * The window is registered as a template and built on demand; its opening is a clip that the
 * animator plays on a trigger. Rewards are not built with the window: it receives a function that
 * makes one view for each call.
 */
#include "shell/gift/GiftLayouts.h"

#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/gift/GiftPanel.h"
#include "shell/gift/GiftParts.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr glm::vec2 BarSize{520, 40};
constexpr glm::vec2 BoxSize{300, 224};
// The numbers behind CoverClosed, measured from each picture's top: the lid's point at 112 is 49
// below its centre at 63, and the box's point at 10 is 102 above its centre at 112. Together they
// make 151, so a picture of another size needs a new offset.
constexpr glm::vec2 CoverSize{320, 126};
// Closed, the lid's point (160, 112) lies on the box's (150, 10), so its centre sits 151 above the box's.
constexpr glm::vec2 CoverClosed{0, 151};

/// A bar whose fill is cut at the value: the fill picture lies whole under a mask that the slider sizes.
engine::Slider& ProgressBar(engine::Node& parent, ThemeBuilders& theme, glm::vec2 offset)
{
    auto& track = ThemeBuilders::Place(parent, "progressBar", {0, 0.5F}, BarSize, offset);
    // With the pivot at the left end, the offset places the bar's start and not its middle.
    track.Rect().SetPivot({0, 0.5F});
    theme.Picture(track, "UI/ProgressTrack");
    auto& mask = ThemeBuilders::Fill(track, "fill");
    mask.AddComponent<engine::RectMask>();
    // The picture keeps the full bar size and is held at the left, so a narrower mask cuts it
    // instead of squeezing it: a mask about 173 wide shows the first third of its 520 units.
    auto& fill = ThemeBuilders::Place(mask, "picture", {0, 0.5F}, BarSize);
    fill.Rect().SetPivot({0, 0.5F});
    theme.Picture(fill, "UI/ProgressFillGold");
    return track.AddComponent<engine::Slider>(&mask);
}

/// The closed box: the bottom and its lid, at `scale` of the pictures' size.
struct Box
{
    engine::Node& node;
    engine::Node& bottom;
    engine::Node& cover;
};

// Sizes and the lid's offset take the same scale, so the lid still fits: at 0.5 the box is 150 by
// 112 and the lid sits 75.5 above its centre. Bottom and lid are siblings, so each can move
// without the other.
Box GiftBoxPicture(engine::Node& parent, ThemeBuilders& theme, float scale, glm::vec2 offset)
{
    auto& node = ThemeBuilders::Place(parent, "giftBox", {0.5F, 0.5F}, BoxSize * scale, offset);
    auto& bottom = ThemeBuilders::Place(node, "giftBottom", {0.5F, 0.5F}, BoxSize * scale);
    theme.Picture(bottom, "Gift/Box");
    auto& cover = ThemeBuilders::Place(node, "giftCover", {0.5F, 0.5F}, CoverSize * scale, CoverClosed * scale);
    theme.Picture(cover, "Gift/Cover");
    return {node, bottom, cover};
}

} // namespace

GiftPanel& BuildGiftPanel(engine::Node& parent, ThemeBuilders& theme, engine::Tweens& tweens,
                          engine::Localization& texts, foundation::AudioProvider* audio)
{
    const auto& palette = theme.Palette();
    const auto& styles = theme.Styles().styles;
    auto& panel = ThemeBuilders::Place(parent, "giftPanel", {0.5F, 0}, {848, 190});
    // The pivot at the bottom middle rests the panel on its parent's lower edge.
    panel.Rect().SetPivot({0.5F, 0});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& boxPlace = ThemeBuilders::Place(panel, "box", {0, 0.5F}, {200, 190}, {100, 0});
    auto& rays = theme.Picture(ThemeBuilders::Place(boxPlace, "godRays", {0.5F, 0.5F}, {260, 260}), "Gift/Rays");
    rays.SetColor({1, 1, 1, 0.8F});
    auto box = GiftBoxPicture(boxPlace, theme, 0.5F, {0, -6});
    // A place 620 wide about 540 begins at 230, so the left-aligned title starts level with the
    // bar below it.
    auto& title = theme.Label(ThemeBuilders::Place(panel, "titleText", {0, 1}, {620, 60}, {540, -45}), styles.label,
                              palette.ink, texts.Get("ui.gift_panel.title"));
    title.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    // The bar runs from 230 to 750 of the panel's 848 units, and the count takes up the last 100.
    auto& bar = ProgressBar(panel, theme, {230, -30});
    auto& count = theme.Label(ThemeBuilders::Place(panel, "completedLevelsProgress", {1, 0.5F}, {100, 60}, {-50, -30}),
                              styles.label, palette.ink, "0/3");
    // The box's node has no picture of its own, so the search goes down to those GiftBoxPicture
    // put beneath it. The result is dereferenced unchecked and relies on one being there.
    GiftPanel::Parts parts{count, bar, group, rays, *box.node.GetComponentInChildren<engine::Image>()};
    return panel.AddComponent<GiftPanel>(parts, tweens, audio);
}

namespace
{

/// The box's opening: a whoosh as it swells, then the lid flies off turning and the bottom settles.
void AddOpening(engine::Animator& animator, GiftBox& box, GiftSoundController sounds)
{
    // The clip holds the box by reference and reads its end marker each time it is played, so the
    // GiftBox must live as long as the animator. The sounds are copied in.
    animator.AddClip("Open", [&box, sounds](engine::Tweens& tweens, engine::Node&) {
        auto& cover = box.Cover();
        auto& bottom = box.Bottom();
        // Each Append opens a new step and the Joins run beside it: 0.25 seconds of swelling, then
        // 0.45 of flight, 0.7 in all. The bottom returns to its normal size, while the lid keeps
        // its 1.08.
        return tweens.NewSequence()
            .AppendCallback([sounds] { sounds.PlayBoxWhooshSound(); })
            .Append(engine::Scale(tweens, bottom, 1.08F, 0.25))
            .Join(engine::Scale(tweens, cover, 1.08F, 0.25))
            .AppendCallback([sounds] { sounds.PlayOpenBoxSound(); })
            .Append(engine::MoveAnchored(tweens, cover, box.CoverEnd().AnchoredPosition(), 0.45))
            .Join(engine::Rotate(tweens, cover, box.CoverEnd().LocalEulerAngles(), 0.45))
            .Join(engine::Scale(tweens, bottom, 1, 0.45));
    });
    animator.AddTrigger(GiftRewardWindow::OpenBoxTrigger, "Open");
}

GiftRewardView& RewardView(engine::Node& holder, ThemeBuilders& theme,
                           const std::vector<std::shared_ptr<const engine::Sprite>>& icons)
{
    // A new node for every call, with the count left blank and the whole icon list passed on to
    // the view.
    auto& node = ThemeBuilders::Place(holder, "giftReward", {0.5F, 0.5F}, {240, 240});
    auto& icon = theme.Picture(ThemeBuilders::Place(node, "giftIco", {0.5F, 0.6F}, {160, 164}), "Gift/RewardHint");
    auto& count = theme.Label(ThemeBuilders::Place(node, "countText", {0.5F, 0}, {240, 70}, {0, 20}),
                              theme.Styles().styles.number, theme.Palette().gold, "");
    return node.AddComponent<GiftRewardView>(icon, count, icons);
}

void BuildRewardWindow(engine::Node& root, ThemeBuilders& theme, const GiftRewardWindow::Needs& needs)
{
    const auto [canvas, group] = FadingWindow::AddLayer(root);
    const auto& palette = theme.Palette();
    const auto& styles = theme.Styles().styles;
    // An opaque ground: the win window that all but showed through put ghosts under the box and its texts.
    theme.Shade(ThemeBuilders::Fill(root, "dim"), palette.feltDeep);
    theme.Label(ThemeBuilders::Place(root, "titleText", {0.5F, 0.5F}, {960, 100}, {0, 620}), styles.title,
                palette.white, needs.texts.Get("ui.gift_screen.title"));
    auto& stage = ThemeBuilders::Place(root, "stage", {0.5F, 0.5F}, {600, 600}, {0, 220});
    auto& light = theme.Picture(ThemeBuilders::Place(stage, "light", {0.5F, 0.5F}, {760, 760}), "Gift/Rays");
    theme.Picture(ThemeBuilders::Place(stage, "glow", {0.5F, 0.5F}, {400, 400}), "Gift/Light");
    auto box = GiftBoxPicture(stage, theme, 1, {0, -60});
    // Two markers without size that hold the lid's closed and open places. They share the lid's
    // parent, so their anchored positions and angles can be given to the lid unchanged; this one
    // matches where the lid is built.
    auto& coverStart = ThemeBuilders::Place(box.node, "coverStartPosition", {0.5F, 0.5F}, {0, 0}, CoverClosed);
    auto& coverEnd = ThemeBuilders::Place(box.node, "coverEndPosition", {0.5F, 0.5F}, {0, 0}, {230, 330});
    coverEnd.Rect().SetLocalEulerAngles({0, 0, -28});
    auto& giftBox =
        box.node.AddComponent<GiftBox>(box.bottom.Rect(), box.cover.Rect(), coverStart.Rect(), coverEnd.Rect());
    // This holder covers -350 to -110 and the tap text below it -305 to -215, so the two would
    // overlap if shown together.
    auto& holder = ThemeBuilders::Place(root, "giftHolder", {0.5F, 0.5F}, {240, 240}, {0, -230});
    auto& enumeration =
        theme.Label(ThemeBuilders::Place(root, "collectedItemsEnumerationText", {0.5F, 0.5F}, {960, 80}, {0, -420}),
                    styles.heading, palette.white, "");
    auto& tap = ThemeBuilders::Place(root, "tapToOpenButton", {0.5F, 0.5F}, {960, 90}, {0, -260});
    theme.Label(tap, styles.heading, palette.gold, needs.texts.Get("ui.gift_screen.tap_to_open"));
    auto& collect = theme.GoldButton(ThemeBuilders::Place(root, "collectPlace", {0.5F, 0.5F}, {560, 132}, {0, -620}),
                                     "collectButton", needs.texts.Get("ui.gift_screen.buttons.collect"), 560);
    auto& animator = stage.AddComponent<engine::Animator>(needs.tweens);
    // The box sits on a node under the stage that carries the animator, which keeps the clip's
    // reference to it valid.
    AddOpening(animator, giftBox, GiftSoundController(needs.audio));
    auto& iconStore = holder.AddChild("icons"); // the icons by gift type, not drawn themselves
    // The position in this list is the gift type's number: Hint is 0 and comes first. A further
    // type needs its icon added at the matching place.
    std::vector icons{theme.Picture(iconStore, "Gift/RewardHint").GetSprite()};
    iconStore.SetActive(false);
    // The theme is captured by reference and used whenever a reward is made, so it must outlive
    // the window. The icons are copied and keep their sprites alive.
    auto spawn = [&theme, icons](engine::Node& into) -> GiftRewardView& { return RewardView(into, theme, icons); };
    GiftRewardWindow::Parts parts{canvas,           group,    light, holder, enumeration, giftBox, tap,
                                  collect.Button(), animator, spawn};
    root.AddComponent<GiftRewardWindow>(needs, parts);
}

} // namespace

void RegisterGiftRewardWindowLayout(engine::Scenes& scenes, ThemeBuilders& theme,
                                    std::function<GiftRewardWindow::Needs()> needs)
{
    // The theme is again held by reference for as long as the template is registered, while the
    // needs are fetched anew for each window built.
    scenes.RegisterTemplate("Windows/" + std::string(GiftRewardWindow::WindowName),
                            [&theme, needs](engine::Node& root) { BuildRewardWindow(root, theme, needs()); });
}

} // namespace shell
