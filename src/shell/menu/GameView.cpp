#include "shell/menu/GameView.h"

#include "shell/menu/IGameEntry.h"

namespace shell
{

GameView::GameView(engine::Node& node, engine::Tweens& tweens, Groups groups, Needs needs)
    : FadingView(node, tweens, groups, foundation::BannerState::Show), _needs(std::move(needs))
{
}

void GameView::OnBeginShow()
{
    FadingView::OnBeginShow();
    if (_needs.updateBoosters)
        _needs.updateBoosters();
    if (_needs.game)
        _needs.game->OnResetView();
}

engine::Task<> GameView::AfterFadeOut()
{
    if (_needs.resetCustomization)
        _needs.resetCustomization();
    co_return;
}

/// A game never outlives its view: a flow that leaves a game that must go on has saved it already.
void GameView::OnEndHide()
{
    FadingView::OnEndHide();
    if (_needs.game)
        _needs.game->ClearData();
}

void GameView::OnEscapeButton()
{
    if (_needs.backToMenu)
        _needs.backToMenu();
}

} // namespace shell
