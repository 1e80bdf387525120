/*
 * Builds the customization window's node tree in code, along with the button that carries its
 * "new" mark. `RegisterCustomizationWindowLayout` stores a template under the window's name, and
 * `Build` runs when the scenes make that template, with needs asked at that moment. `Build` goes
 * from the outside in: canvas and ground, an area clear of the banner, then title, tab bar, pages
 * and done button. The `Tabs` table drives both the tab bar and the pages, so a tab and its page
 * share an index. The finished parts go to `CustomizationWindow`, which is added last because it
 * takes references to them.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ScreenEdges.h"
#include "foundation/ui/SimpleClickButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/customization/CustomizationLayouts.h"
#include "shell/customization/CustomizationPagesTabBar.h"
#include "shell/customization/CustomizationViews.h"

#include <array>

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

constexpr int WindowLayerOrder = 20;
constexpr glm::vec2 TabSize{240, 120}; // a touch area at least 120 units each way, as every control has
// Centre to centre: tabs 240 wide leave gaps of 20, and four of them span 3 * 260 + 240 = 1020,
// inside the bar's 1100.
constexpr float TabSpacing = 260;
constexpr glm::vec2 ItemSize{320, 400};
// Insets of the pages from the area's top and bottom. The tab bar is centred 250 below the top and
// is 120 high, so it ends at 310 and leaves a gap of 20. The done button is centred 110 above the
// bottom and is 132 high, so it reaches 176, below the 230 kept free.
constexpr float PagesTop = 330;
constexpr float PagesBottom = 230;

struct TabLook
{
    const char* icon;
    const char* label;
    ContentType type;
};

// The order counts: it places the tabs from left to right, orders the pages alike, and makes the
// first entry the page that is shown at the start.
constexpr std::array<TabLook, 4> Tabs{
    {{"Icons/TabFaces", "ui.customization.tabs.card_faces", ContentType::CardFaces},
     {"Icons/TabBacks", "ui.customization.tabs.card_backs", ContentType::CardBack},
     {"Icons/TabBackgrounds", "ui.customization.tabs.backgrounds", ContentType::Background},
     {"Icons/TabAnimations", "ui.customization.tabs.win_animations", ContentType::CardsWinAnimation}}};

CustomizationPageTab& Tab(engine::Node& bar, ThemeBuilders& theme, engine::Localization& texts, std::size_t index)
{
    const auto& look = Tabs.at(index);
    // 1.5 is the middle of the indices 0 to 3, so the tabs stand at -390, -130, 130 and 390 around
    // the bar's centre. Another number of tabs needs another middle.
    const float x = (static_cast<float>(index) - 1.5F) * TabSpacing;
    auto& node = ThemeBuilders::Place(bar, "tab" + std::to_string(index), {0.5F, 0.5F}, TabSize, {x, 0});
    theme.Picture(node, "UI/Tab").SetRaycastTarget(true);
    auto& selected = ThemeBuilders::Fill(node, "selected");
    theme.Picture(selected, "UI/TabSelected");
    auto& icon = theme.Picture(ThemeBuilders::Place(node, "icon", {0.5F, 0.5F}, {56, 56}, {-64, 0}), look.icon);
    // The label keeps a gap from the widest icon (the landscape of the tables' tab).
    auto& label = theme.Label(ThemeBuilders::Place(node, "label", {0.5F, 0.5F}, {136, 60}, {50, 0}),
                              theme.Styles().styles.caption, theme.Palette().white, texts.Get(look.label));
    label.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    // Made before the tab component, whose constructor takes the click button by reference.
    auto& click = node.AddComponent<foundation::SimpleClickButton>();
    return node.AddComponent<CustomizationPageTab>(click, selected, icon);
}

/// An item's tile, centred on its grid place under the top of the scrolled content.
CustomizationItemView& ItemTile(engine::Node& content, ThemeBuilders& theme, std::size_t index,
                                const std::shared_ptr<const engine::Sprite>& selectedGround,
                                const std::shared_ptr<const engine::Sprite>& ground)
{
    auto& node = ThemeBuilders::Place(content, "item" + std::to_string(index), {0.5F, 1}, ItemSize);
    auto& frame = theme.Picture(node, "UI/ItemFrame");
    frame.SetRaycastTarget(true);
    // Left without a picture here; it comes later through the item view's `SetPreviewSprite`. At
    // 300 by 380 it leaves 10 units of the frame visible on each side.
    auto& preview = ThemeBuilders::Place(node, "preview", {0.5F, 0.5F}, {300, 380}).AddComponent<engine::Image>();
    // The preview lies over the frame and must not catch touches, as the frame is the tile's touch
    // target.
    preview.SetRaycastTarget(false);
    // Centred 30 units in from the top right corner, so the 80 by 84 mark sticks out of the tile
    // by 10 to the right and 12 above.
    auto& tick = ThemeBuilders::Place(node, "selectedMark", {1, 1}, {80, 84}, {-30, -30});
    theme.Picture(tick, "UI/SelectedMark");
    auto& reward = ThemeBuilders::Place(node, "rewardMark", {0.5F, 0}, {160, 80}, {0, 60});
    theme.Picture(reward, "UI/RewardMark");
    auto& click = node.AddComponent<foundation::SimpleClickButton>();
    return node.AddComponent<CustomizationItemView>(
        CustomizationItemView::Parts{frame, preview, tick, reward, selectedGround, ground}, click.OnClick);
}

// Makes one page: a masked viewport, a content node that scrolls inside it, and a recipe for
// tiles. No tile is made here; the page view gets `make` to create them when it needs them.
CustomizationPageView& Page(engine::Node& pages, ThemeBuilders& theme, ContentType type)
{
    auto& node = ThemeBuilders::Fill(pages, "page" + std::to_string(static_cast<int>(type)));
    auto& viewport = ThemeBuilders::Fill(node, "viewport");
    viewport.AddComponent<engine::RectMask>();
    theme.Shade(ThemeBuilders::Fill(viewport, "touch"), {0, 0, 0, 0}); // the drag is taken between tiles too
    auto& content = viewport.AddChild("content");
    // Anchor and pivot both sit at the top centre, so a height set later grows the content
    // downwards and its first row stays in place. The height starts at 0, as there are no tiles
    // yet.
    content.Rect().SetAnchors({0.5F, 1}, {0.5F, 1}).SetPivot({0.5F, 1}).SetSizeDelta({1100, 0});
    auto& scroll = node.AddComponent<engine::ScrollView>(content, &viewport);
    scroll.SetDirections(false, true);
    // Only the tiles draw these grounds: the store of the two pictures stays hidden.
    auto& store = node.AddChild("grounds");
    // The sprites are held by shared pointers and copied into `make`, so all tiles of the page use
    // the same two pictures.
    auto selectedGround = theme.Picture(store.AddChild("selected"), "UI/ItemFrameSelected").GetSprite();
    auto ground = theme.Picture(store.AddChild("plain"), "UI/ItemFrame").GetSprite();
    store.SetActive(false);
    // The theme is captured by reference and must outlive the page. The child count before the new
    // tile is added serves as its index, so the names run item0, item1 and so on.
    auto make = [&theme, selectedGround, ground](engine::Node& into) -> CustomizationItemView& {
        return ItemTile(into, theme, into.ChildCount(), selectedGround, ground);
    };
    // The second argument is true for the win animations alone: several of them may be selected at
    // once, while the other pages hold one choice.
    return node.AddComponent<CustomizationPageView>(type, type == ContentType::CardsWinAnimation, scroll, content,
                                                    make);
}

void Build(engine::Node& root, ThemeBuilders& theme, engine::Localization& texts, const foundation::ScreenEdges& edges,
           const CustomizationWindow::Needs& needs)
{
    const auto& palette = theme.Palette();
    root.Rect().Stretch();
    auto& canvas = root.AddComponent<engine::Canvas>();
    // With its own sorting order the window is drawn by `WindowLayerOrder` and not by its place in
    // the tree.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(WindowLayerOrder);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // An opaque ground: a table that all but shows through looked like ghosts behind the tiles.
    theme.Shade(ThemeBuilders::Fill(root, "dim"), palette.feltDeep);
    auto& area = ThemeBuilders::Fill(root, "area"); // the banner of the game view below stays on
    edges.KeepClearOfBanner(area);
    theme.Label(ThemeBuilders::Place(area, "titleText", {0.5F, 1}, {900, 100}, {0, -110}), theme.Styles().styles.title,
                palette.white, texts.Get("ui.customization.title"));
    auto& bar = ThemeBuilders::Place(area, "tabs", {0.5F, 1}, {1100, TabSize.y}, {0, -250});
    std::vector<CustomizationPageTab*> tabs;
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        tabs.push_back(&Tab(bar, theme, texts, i));
    auto& tabBar = bar.AddComponent<CustomizationPagesTabBar>(tabs, needs.audio);
    auto& pages = ThemeBuilders::Fill(area, "pages");
    // The top offset is negative because it is measured upwards from the top edge: -330 moves that
    // edge down, while +230 moves the bottom edge up.
    pages.Rect().SetOffsetMin({0, PagesBottom}).SetOffsetMax({0, -PagesTop});
    std::vector<ICustomizationPageView*> views;
    // Walks the same table as the tabs, which keeps `views[i]` the page of `tabs[i]`.
    for (const auto& look : Tabs)
        views.push_back(&Page(pages, theme, look.type));
    // The page interface gives no access to a node, hence the cast; it holds because `Page` made
    // each of these views as a `CustomizationPageView`.
    for (std::size_t i = 1; i < views.size(); ++i)
        dynamic_cast<CustomizationPageView*>(views[i])->GetNode().SetActive(false); // the first page shows first
    auto& done = theme.GoldButton(ThemeBuilders::Place(area, "donePlace", {0.5F, 0}, {560, 132}, {0, 110}),
                                  "doneButton", texts.Get("ui.customization.buttons.done"), 560);
    root.AddComponent<CustomizationWindow>(needs,
                                           CustomizationWindow::Parts{canvas, group, done.Button(), tabBar, views});
}

} // namespace

// The theme, texts and edges are captured by reference and must live as long as the registered
// template. `needs` is copied and called anew for each window made, so it may return what exists
// only by then.
void RegisterCustomizationWindowLayout(engine::Scenes& scenes, ThemeBuilders& theme, engine::Localization& texts,
                                       const foundation::ScreenEdges& edges,
                                       std::function<CustomizationWindow::Needs()> needs)
{
    scenes.RegisterTemplate(
        "Windows/" + std::string(CustomizationWindow::WindowName),
        [&theme, &texts, &edges, needs](engine::Node& root) { Build(root, theme, texts, edges, needs()); });
}

CustomizationButtonMark& BuildCustomizationButton(engine::Node& place, ThemeBuilders& theme,
                                                  engine::Localization& texts, CustomizationButtonMark::Needs needs)
{
    auto parts = theme.RoundButton(place, "customizationButton", "Icons/Customize",
                                   texts.Get("ui.game_screen.buttons.customize"));
    // Hangs over the button's top right corner: 80 by 48 and centred at (-10, -6), it sticks out
    // by 30 to the right and 18 above.
    auto& mark = ThemeBuilders::Place(parts.button.GetNode(), "mark", {1, 1}, {80, 48}, {-10, -6});
    theme.Picture(mark, "UI/Badge");
    theme.Label(ThemeBuilders::Fill(mark, "markText"), theme.Styles().styles.badge, theme.Palette().white,
                texts.Get("ui.customization.new"));
    return place.AddComponent<CustomizationButtonMark>(std::move(needs), mark, parts.button);
}

} // namespace shell
