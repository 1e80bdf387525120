/*
 * Registers a builder that sets up the splash canvas with the felt first, then the two logos, and
 * last the behaviour that receives them.
 */
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/startup/InitializeScene.h"

namespace shell
{

namespace
{

constexpr glm::vec2 Screen{1125, 2436};

/// The felt covers the screen at any shape: it is drawn at the size of the tallest screen, centred.
void Felt(engine::Node& root, foundation::ThemeBuilders& theme)
{
    // The width is 1125 * 1.4 = 1575 against a height of 2436.
    auto& felt = foundation::ThemeBuilders::Place(root, "background", {0.5F, 0.5F}, {Screen.x * 1.4F, Screen.y});
    theme.Picture(felt, "Backgrounds/Default");
}

engine::Graphic& Logo(engine::Node& root, foundation::ThemeBuilders& theme, const std::string& picture,
                      glm::vec2 anchor, glm::vec2 size)
{
    // The node is named after the part behind the slash. Without a slash, find gives npos, adding
    // 1 wraps to 0, and the whole name is used.
    auto& node = foundation::ThemeBuilders::Place(root, picture.substr(picture.find('/') + 1), anchor, size);
    auto& image = theme.Picture(node, picture);
    image.SetAlpha(0);
    return image;
}

} // namespace

void RegisterStartupScene(engine::Scenes& scenes, const std::string& name, foundation::ThemeBuilders& theme,
                          const InitializeScene::Needs& needs, const StartupLoads& loads)
{
    // The loads are copied, but the theme and the services inside needs stay references, so they
    // must outlive the registration.
    scenes.RegisterScene(name, [&theme, needs, loads](engine::Node& root) {
        auto& splash = root.AddChild("splash");
        splash.AddComponent<engine::Canvas>().SetSortingOrder(100);
        splash.AddComponent<engine::CanvasScaler>(Screen, 0.0F);
        Felt(splash, theme);
        auto& product = Logo(splash, theme, "Brand/Quorendil", {0.5F, 0.56F}, {800, 330});
        auto& publisher = Logo(splash, theme, "Brand/Brindor", {0.5F, 0.12F}, {415, 100});
        splash.AddComponent<InitializeScene>(needs, loads, product, publisher);
    });
}

} // namespace shell
