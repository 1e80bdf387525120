#pragma once

#include "shell/gift/GiftRewardWindow.h"

#include <functional>

namespace engine
{
class Localization;
class Node;
class Scenes;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
class ThemeBuilders;
} // namespace foundation

namespace shell
{

class GiftPanel;

/// The gift's progress panel (GiftLayouts.cpp), made into `parent`: the box with its rays, the title, the
/// bar and the count.
GiftPanel& BuildGiftPanel(engine::Node& parent, foundation::ThemeBuilders& theme, engine::Tweens& tweens,
                          engine::Localization& texts, foundation::AudioProvider* audio);

/// Registers the reward window's layout under "Windows/GiftRewardWindow"; `needs` is asked when it is made.
void RegisterGiftRewardWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme,
                                    std::function<GiftRewardWindow::Needs()> needs);

} // namespace shell
