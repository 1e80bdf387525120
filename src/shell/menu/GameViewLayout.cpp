#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/ScreenEdges.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/menu/GameView.h"
#include "shell/menu/MenuLayouts.h"

namespace shell
{

namespace
{

using foundation::ThemeBuilders;

void Build(engine::Node& root, const MenuLayoutNeeds& layout,
           const std::function<GameView::Needs(engine::Node&)>& needs)
{
    auto& canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>(glm::vec2{1125, 2436}, 0.0F);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    ThemeBuilders::Place(root, "background", {0.5F, 0.5F}, {1125, 2436}); // the chosen background goes here
    auto& table = ThemeBuilders::Fill(root, "table"); // the table's layout lays the piles and cards out here
    auto& top = ThemeBuilders::Fill(root, "topButtons");
    if (layout.edges) // the piles and the bars keep clear of the notch, the bar and the banner together
        for (auto* layer : {&table, &top})
            layout.edges->KeepClearOfBanner(*layer);
    auto& topCanvas = top.AddComponent<engine::Canvas>();
    topCanvas.SetOverrideSorting(true);
    topCanvas.SetSortingOrder(1);
    auto& topGroup = top.AddComponent<engine::CanvasGroup>();
    root.AddComponent<GameView>(layout.tweens, FadingView::Groups{canvas, group, topGroup, topCanvas}, needs(root));
}

} // namespace

void RegisterGameViewLayout(engine::Scenes& scenes, MenuLayoutNeeds layout,
                            std::function<GameView::Needs(engine::Node& root)> needs)
{
    scenes.RegisterTemplate(GameViewPath, [layout, needs](engine::Node& root) { Build(root, layout, needs); });
}

} // namespace shell
