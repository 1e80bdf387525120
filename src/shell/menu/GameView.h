#pragma once

#include "shell/menu/FadingView.h"

#include <functional>

namespace shell
{

class IGameEntry;

/// The card table with its bars: every game start shows it, and hiding it ends the game on the table.
class GameView final : public FadingView
{
public:
    struct Needs
    {
        IGameEntry* game;                         // none until the table is connected
        std::function<void()> backToMenu;         // the top bar's way back; none until the table is connected
        std::function<void()> updateBoosters;     // the booster buttons' looks; none until they are connected
        std::function<void()> resetCustomization; // none until the customization window is connected
    };

    GameView(engine::Node& node, engine::Tweens& tweens, Groups groups, Needs needs);

    [[nodiscard]] foundation::ViewType GetViewType() const override { return foundation::ViewType::Game; }
    void OnEscapeButton() override;

protected:
    void OnBeginShow() override;
    void OnEndHide() override;
    engine::Task<> AfterFadeOut() override;

private:
    Needs _needs;
};

} // namespace shell
