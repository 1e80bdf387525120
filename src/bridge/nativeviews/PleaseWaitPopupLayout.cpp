/*
 * Builds the waiting notice under a given root node: a felt backdrop, a titled panel, a centred
 * row of four aces and a description line. The cards and the line are handed to a PleaseWaitPopup
 * component, which animates the first and writes the second.
 */
#include "bridge/nativeviews/NativeViewLayouts.h"
#include "bridge/nativeviews/PleaseWaitPopup.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ThemeBuilders.h"

#include <array>

namespace bridge
{

namespace
{
using foundation::ThemeBuilders;

constexpr float PanelHeight = 640;
constexpr glm::vec2 CardSize{150, 222};
constexpr float CardGap = 36;
constexpr std::array<const char*, 4> Aces{"Cards/Classic/Hearts.1", "Cards/Classic/Spades.1",
                                          "Cards/Classic/Diamonds.1", "Cards/Classic/Clubs.1"};
} // namespace

/// A panel with its title, the four aces in a row and the line that says what is going on, over the felt:
/// the screen behind has faded out by the time it shows.
void BuildPleaseWaitPopup(engine::Node& root, const NativeViewNeeds& needs)
{
    auto& theme = needs.theme;
    auto& canvas = AddNativeViewLayer(root);
    theme.Shade(ThemeBuilders::Fill(root, "felt"), theme.Palette().felt);
    auto window = theme.PanelWindow(root, needs.texts.Get("ui.wait_popup.please_wait"), PanelHeight);
    std::vector<engine::Image*> cards;
    // Four cards and three gaps make 4 x 150 + 3 x 36 = 708.
    const float row = Aces.size() * CardSize.x + (Aces.size() - 1) * CardGap;
    for (std::size_t i = 0; i < Aces.size(); ++i)
    {
        // Positions are card centres measured from the panel's middle: half the row to the left,
        // then half a card back in. The first is -354 + 75 = -279, and steps of 186 lead to -93,
        // 93 and 279, so the row stays centred if the number of aces changes.
        const float x = -row / 2 + CardSize.x / 2 + static_cast<float>(i) * (CardSize.x + CardGap);
        auto& card = ThemeBuilders::Place(window.panel, "card" + std::to_string(i), {0.5F, 1}, CardSize,
                                          {x, -(200 + CardSize.y / 2)});
        cards.push_back(&theme.Picture(card, Aces.at(i)));
    }
    auto& line = ThemeBuilders::Place(window.panel, "descriptionText", {0.5F, 1}, {820, 100}, {0, -540});
    auto& description = theme.Label(line, theme.Styles().styles.heading, theme.Palette().ink, "");
    // The notice offers no button, so the panel's action area is switched off.
    window.actions.SetActive(false);
    root.AddComponent<PleaseWaitPopup>(PleaseWaitPopup::Parts{canvas, std::move(cards), description}, needs.manager,
                                       needs.tweens);
}

} // namespace bridge
