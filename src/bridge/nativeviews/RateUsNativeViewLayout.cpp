/*
 * Builds the two-page rating prompt under a given root node and hands its parts to a
 * RateUsNativeView component. Both pages fill the same panel, and each has a canvas group of its
 * own, through which the component shows one and blocks the other. The hearts, paragraphs and
 * closing cross come from small helpers that place a node, dress it and return the part the
 * component needs.
 */
#include "bridge/nativeviews/NativeViewLayouts.h"
#include "bridge/nativeviews/RateUsNativeView.h"
#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ThemeBuilders.h"

namespace bridge
{

namespace
{
using foundation::ThemeBuilders;

constexpr float PanelHeight = 900;
// The hearts' spacing follows this number, but the row they sit in is 860 wide: five hearts span 4
// x 160 + 150 = 790, while six would span 950.
constexpr int HeartCount = 5;
constexpr float HeartSize = 150;

/// A page of the panel: its own group, so that the two pages cross-fade over one another.
engine::CanvasGroup& Page(engine::Node& panel, const char* name)
{
    auto& page = ThemeBuilders::Fill(panel, name);
    return page.AddComponent<engine::CanvasGroup>();
}

engine::Text& Paragraph(const NativeViewNeeds& needs, engine::Node& parent, const char* name, const char* key, float y)
{
    auto& theme = needs.theme;
    auto& node = ThemeBuilders::Place(parent, name, {0.5F, 1}, {800, 180}, {0, y});
    // With the pivot on the top edge, y says where the text begins: -215 with a height of 180
    // covers -215 to -395, whatever the number of lines.
    node.Rect().SetPivot({0.5F, 1});
    auto& text = theme.Label(node, theme.Styles().styles.body, theme.Palette().ink, needs.texts.Get(key));
    text.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Top);
    text.SetWrap(true);
    text.SetLineSpacing(theme.Styles().bodyLineHeight);
    return text;
}

/// A heart in outline, and over it the same heart in red that lights while it counts.
RateUsNativeView::Heart HeartButton(const NativeViewNeeds& needs, engine::Node& row, int index)
{
    auto& theme = needs.theme;
    // Centres are counted from the middle of the row. With five hearts the middle index is 2, so
    // index 0 lands at -2 x 160 = -320, index 2 at 0 and index 4 at 320. Dividing by 2.0F keeps
    // the half step that an even count would need.
    const float x = (static_cast<float>(index) - (HeartCount - 1) / 2.0F) * (HeartSize + 10);
    auto& node =
        ThemeBuilders::Place(row, "heart" + std::to_string(index), {0.5F, 0.5F}, {HeartSize, HeartSize}, {x, 0});
    auto& outline = theme.Picture(node, "Icons/Heart");
    outline.SetColor(theme.Palette().switchOff);
    // The outline is the graphic given to the button, so it has to receive touches. It stays
    // visible when the red heart above it has alpha 0.
    outline.SetRaycastTarget(true);
    auto& lit = theme.Picture(ThemeBuilders::Fill(node, "lit"), "Icons/Heart");
    lit.SetColor(theme.Palette().red);
    return {&node.AddComponent<engine::Button>(&outline), &lit};
}

engine::Button& CloseButton(const NativeViewNeeds& needs, engine::Node& panel, const char* name)
{
    auto& theme = needs.theme;
    auto& node = ThemeBuilders::Place(panel, name, {1, 1}, {130, 130}, {-95, -99});
    auto& touch = theme.Shade(node, {0, 0, 0, 0}); // the whole square answers, not only the cross
    theme.Picture(ThemeBuilders::Place(node, "icon", {0.5F, 0.5F}, {64, 64}), "Icons/Close")
        .SetColor(theme.Palette().white);
    return node.AddComponent<engine::Button>(&touch);
}
} // namespace

/// The rating page (hearts, submit, a close cross) and the feedback page over it in one panel; each page
/// holds its own buttons, so that the page that fades out takes its buttons with it.
void BuildRateUsNativeView(engine::Node& root, const NativeViewNeeds& needs)
{
    auto& theme = needs.theme;
    auto text = [&needs](const char* key) { return needs.texts.Get(key); };
    auto& canvas = AddNativeViewLayer(root);
    auto& full = root.AddComponent<engine::CanvasGroup>();
    auto window = theme.PanelWindow(root, text("ui.native.rate_us.title"), PanelHeight);
    auto& rating = Page(window.panel, "rateUsGroup");
    Paragraph(needs, rating.GetNode(), "descriptionText", "ui.native.rate_us.description", -215);
    auto& row = ThemeBuilders::Place(rating.GetNode(), "hearts", {0.5F, 1}, {860, HeartSize}, {0, -500});
    std::vector<RateUsNativeView::Heart> hearts;
    for (int i = 0; i < HeartCount; ++i)
        hearts.push_back(HeartButton(needs, row, i));
    auto& submitPlace = ThemeBuilders::Place(rating.GetNode(), "submit", {0.5F, 0}, {560, 132}, {0, 122});
    auto& submit = theme.GoldButton(submitPlace, "submitButton", text("ui.native.rate_us.buttons.submit"), 520);
    // The cross is a child of the panel and not of the rating page, so the page's group neither
    // fades nor blocks it. It is added before the feedback page and thus lies beneath that page in
    // the panel's order.
    auto& exit = CloseButton(needs, window.panel, "exitButton");
    auto& feedback = Page(window.panel, "leaveFeedBackGroup");
    auto& thanks = ThemeBuilders::Place(feedback.GetNode(), "thanksText", {0.5F, 1}, {800, 80}, {0, -240});
    theme.Label(thanks, theme.Styles().styles.heading, theme.Palette().ink, text("ui.native.rate_us.thanks_title"));
    Paragraph(needs, feedback.GetNode(), "feedbackText", "ui.native.rate_us.feedback_description", -300);
    // Heights here are measured from the panel's bottom edge: this place is centred at 270 and
    // covers 204 to 336, the close button below is centred at 122 and covers 56 to 188, which
    // leaves 16 between them.
    auto& leavePlace = ThemeBuilders::Place(feedback.GetNode(), "leave", {0.5F, 0}, {560, 132}, {0, 270});
    auto& leave =
        theme.GoldButton(leavePlace, "leaveFeedbackButton", text("ui.native.rate_us.buttons.leave_feedback"), 520);
    auto& closePlace = ThemeBuilders::Place(feedback.GetNode(), "close", {0.5F, 0}, {560, 132}, {0, 122});
    auto& close = theme.PlainButton(closePlace, "closeButton", text("ui.native.rate_us.buttons.close"), 520);
    // The pages bring their own buttons, so the panel's shared action area is switched off.
    window.actions.SetActive(false);
    // The submit button is passed as its golden wrapper, because the view enables and disables it
    // through that. For the feedback button the view needs just the click, so the Button on the
    // same node is passed.
    root.AddComponent<RateUsNativeView>(
        RateUsNativeView::Parts{canvas, full, rating, submit, exit, std::move(hearts), feedback,
                                *leave.GetNode().GetComponent<engine::Button>(), close},
        RateUsNativeView::Needs{needs.manager, needs.tweens, needs.external, needs.support});
}

} // namespace bridge
