/*
 * Builds the settings window's node tree from theme pieces and registers that build as a scene
 * template. Each time the template is made, the needs are asked for afresh, then the canvas, the
 * ground, the panel with its rows, the footer and the Done button are created. References to them
 * are gathered last and given to the SettingsWindow component, which from then on places the rows
 * and sizes the panel.
 */
#include "engine/resources/Localization.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/GoldenButton.h"
#include "foundation/ui/ScreenEdges.h"
#include "foundation/ui/SimpleClickButton.h"
#include "foundation/ui/ThemeBuilders.h"
#include "foundation/ui/ToggleLikeIos.h"
#include "shell/settings/SettingsLayouts.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

// Above the canvas that holds the windows, which GameSceneInstaller puts at 10.
constexpr int WindowLayerOrder = 20;
constexpr float SettingsRowHeight = 120;
constexpr glm::vec2 SwitchSize{120, 68};
constexpr glm::vec2 SwitchTouchSize{160, SettingsRowHeight}; // the track and a margin round it, the row's height
constexpr float KnobSize = 68;
// The same value that the window adds in FitPanel, so the footer exactly fills the room kept for
// it.
constexpr float FooterHeight = SettingsWindow::FooterHeight;

/// The on/off switch at a row's right: the two tracks, one faded in, and the knob that slides between ends, in a
/// touch area wider than the track and as high as the row.
foundation::ToggleLikeIos& Switch(engine::Node& right, ThemeBuilders& theme, const SettingsWindow::Needs& needs,
                                  const std::string& name)
{
    // The touch area reaches (160 - 120) / 2 = 20 past the track at each side and (120 - 68) / 2 =
    // 26 above and below it.
    auto& toggle = ThemeBuilders::Place(right, name, {0.5F, 0.5F}, SwitchTouchSize);
    theme.Shade(ThemeBuilders::Fill(toggle, "touch"), {0, 0, 0, 0});
    auto& track = ThemeBuilders::Place(toggle, "track", {0.5F, 0.5F}, SwitchSize);
    auto& on = theme.Picture(ThemeBuilders::Fill(track, "on"), "UI/SwitchOn");
    auto& off = theme.Picture(ThemeBuilders::Fill(track, "off"), "UI/SwitchOff");
    auto& knob = ThemeBuilders::Place(track, "knob", {0, 0.5F}, {KnobSize, KnobSize});
    theme.Picture(knob, "UI/SwitchKnob");
    // A copy of the theme's style, so the knob size set here does not reach other toggles.
    auto look = theme.Styles().toggle;
    look.checkMarkOriginalSize = KnobSize;
    // needs.audio is dereferenced, so it must be set by the time the window is made.
    return toggle.AddComponent<foundation::ToggleLikeIos>(knob.Rect(), on, off, needs.tweens, *needs.audio, look);
}

foundation::RowParts SettingsRow(engine::Node& rows, ThemeBuilders& theme, const std::string& name,
                                 const std::string& icon, std::string label)
{
    auto parts = theme.Row(rows, name, icon, std::move(label));
    // UpdatePositions reads this height to stack the rows. It must stay at 53 or more, or the row
    // would count as a thin one.
    parts.row.Rect().SetSizeDelta({0, SettingsRowHeight});
    return parts;
}

/// A row that opens something: its whole area takes the tap, an arrow at its right.
foundation::SimpleClickButton& LinkRow(engine::Node& rows, ThemeBuilders& theme, const std::string& name,
                                       const std::string& icon, std::string label)
{
    auto parts = SettingsRow(rows, theme, name, icon, std::move(label));
    // The theme's row must carry an Image, as the pointer is used unchecked.
    parts.row.GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto& arrow = theme.Picture(ThemeBuilders::Place(parts.right, "arrow", {0.5F, 0.5F}, {48, 48}), "Icons/ArrowRight");
    arrow.SetColor(theme.Palette().muted);
    return parts.row.AddComponent<foundation::SimpleClickButton>();
}

void Build(engine::Node& root, ThemeBuilders& theme, engine::Localization& texts, const foundation::ScreenEdges& edges,
           SettingsWindow::Needs needs)
{
    auto text = [&texts](std::string_view key) { return texts.Get(key); };
    root.Rect().Stretch();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(WindowLayerOrder);
    auto& background = theme.Shade(ThemeBuilders::Fill(root, "background"), theme.Palette().dim);
    auto& content = ThemeBuilders::Fill(root, "content");
    edges.KeepClearOfBanner(content); // a tall panel on a tablet stays above the banner of the view below
    const auto& measures = theme.Measures();
    // The window sets its height from the rows it shows.
    auto window = theme.PanelWindow(content, text("ui.settings.title"), SettingsWindow::PanelChrome);
    content.FindChild("dim")->SetActive(false); // the window's own ground fades on its own, under the sliding panel
    // The order in which children are added here is the order from top to bottom on screen;
    // UpdatePositions sets their heights on the panel, so no row needs a place of its own.
    auto& rows = ThemeBuilders::Fill(window.content, "panelTransform");
    auto sound = SettingsRow(rows, theme, "soundRow", "Icons/Sound", text("ui.settings.sound"));
    auto& soundToggle = Switch(sound.right, theme, needs, "soundToggle");
    auto music = SettingsRow(rows, theme, "musicRow", "Icons/Music", text("ui.settings.music"));
    auto& musicToggle = Switch(music.right, theme, needs, "musicToggle");
    auto vibrationRow = SettingsRow(rows, theme, "vibrationRow", "Icons/Vibration", text("ui.settings.vibration"));
    auto& vibrationToggle = Switch(vibrationRow.right, theme, needs, "vibrationToggle");
    auto& divider = rows.AddChild("divider");
    // At 4 high this counts as a thin row. It spans the parent less one gap at each side: with a
    // gap of 40 it is 80 narrower. The pivot is at its top edge, the edge that the stacking counts
    // from.
    divider.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1}).SetSizeDelta({-2 * measures.gap, 4});
    theme.Picture(divider, "UI/Divider");
    auto& help = LinkRow(rows, theme, "helpCenter", "Icons/Help", text("ui.settings.help_center"));
    auto& howToPlay = LinkRow(rows, theme, "howToPlay", "Icons/HowToPlay", text("ui.settings.how_to_play"));
    auto& privacy = LinkRow(rows, theme, "privacy", "Icons/Privacy", text("ui.settings.privacy"));
    auto& eula = LinkRow(rows, theme, "eula", "Icons/Document", text("ui.settings.eula"));
    auto& consent = LinkRow(rows, theme, "reviseConsent", "Icons/Consent", text("ui.settings.revise_consent"));
    // Pinned to the bottom edge, so it follows when FitPanel changes the panel's height. The text
    // stays empty until the window's Start fills it.
    auto& footerNode = ThemeBuilders::Place(window.content, "footerText", {0.5F, 0}, {800, FooterHeight});
    footerNode.Rect().SetPivot({0.5F, 0});
    auto& footer = theme.Label(footerNode, theme.Styles().styles.caption, theme.Palette().muted, "");
    footer.SetWrap(true);
    footer.SetLineSpacing(theme.Styles().bodyLineHeight);
    auto& done = theme.GoldButton(window.actions, "doneButton", text("ui.settings.buttons.done"), 560);
    // Filled by position, and the five link buttons share one type, so a swapped pair would still
    // compile; their order here differs from the rows' order. The part called content is
    // window.panel, not the content node above, so the panel is what slides and scales.
    SettingsWindow::Parts parts{canvas,  background, window.panel, rows,        done.Button(),   help,  privacy, eula,
                                consent, howToPlay,  soundToggle,  musicToggle, vibrationToggle, footer};
    // The needs are moved only now because the switches above still read them.
    root.AddComponent<SettingsWindow>(std::move(needs), parts);
}

} // namespace

void RegisterSettingsWindowLayout(engine::Scenes& scenes, ThemeBuilders& theme, engine::Localization& texts,
                                  const foundation::ScreenEdges& edges, std::function<SettingsWindow::Needs()> needs)
{
    // theme, texts and edges are captured by reference and must outlive the template; the needs
    // function is copied into it.
    scenes.RegisterTemplate(
        "Windows/" + std::string(SettingsWindow::WindowName),
        [&theme, &texts, &edges, needs](engine::Node& root) { Build(root, theme, texts, edges, needs()); });
}

} // namespace shell
