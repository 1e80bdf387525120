/*
 * Declares a window that gets its scene parts and services at construction and builds its reward
 * views anew for each showing. After Show has begun, a caller can await WaitClosingWindow to learn
 * when the player is done, while Update and the collect button drive the steps between. The
 * references in Parts and Needs are kept for the window's life, so the objects behind them must
 * outlive its use of them.
 */
#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "shell/gift/GiftConfig.h"
#include "shell/windows/FadingWindow.h"

#include <functional>
#include <vector>

namespace engine
{
class Animator;
class Tasks;
class Button;
class Image;
class Input;
class Localization;
class Text;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace shell
{

class GiftBox;
class GiftManager;
class GiftRewardView;

/// The gift's reward: a closed box that the first released touch opens, the rewards, and Collect.
class GiftRewardWindow final : public FadingWindow
{
public:
    static constexpr std::string_view WindowName = "GiftRewardWindow";
    static constexpr const char* OpenBoxTrigger = "Open";

    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& groupWindow;
        engine::Image& light;
        engine::Node& giftHolder;
        engine::Text& collectedItemsEnumerationText;
        GiftBox& giftBox;
        engine::Node& tapToOpenButton;
        engine::Button& collectButton;
        engine::Animator& animator;
        // Makes one reward view under the given holder. The window keeps its address, so the view
        // must stay in place until the next showing destroys its node.
        std::function<GiftRewardView&(engine::Node& holder)> giftRewardViewTemplate;
    };

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        engine::Input& input;
        engine::Localization& texts;
        GiftManager& giftManager;
        // May be null; the collect click is then silent.
        foundation::AudioProvider* audio;
    };

    GiftRewardWindow(engine::Node& node, Needs needs, Parts parts);

    /// Ends when the window begins to hide; at once before the first showing.
    engine::Task<> WaitClosingWindow();

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    void OpenGiftBox();
    engine::Task<> CloseGiftWindow();
    void SpawnGift(const GiftRewardInfo& gift);
    void ResetWindow();

    [[nodiscard]] bool GiftOpened() const { return _giftOpened; }
    // The pointers hold until the next OnBeginShow, which destroys the views' nodes and clears the
    // list.
    [[nodiscard]] const std::vector<GiftRewardView*>& Rewards() const { return _rewards; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(const engine::FrameTime& time) override;
    void OnBeginShow() override;
    // The empty override leaves Escape without effect here, so it does not skip Collect.
    void OnEscapeButton() override {}

private:
    static constexpr float RewardSpacing = 260;
    void LayOutRewards();

    Needs _needs;
    Parts _parts;
    bool _giftOpened = true; // nothing to open before the first showing
    // Completed from construction until the first showing and again from the start of each hide;
    // unset in between.
    engine::CompletionSource<> _closingGiftRewardWindow;
    std::vector<GiftRewardView*> _rewards;
    engine::Tween _lightTurn;
    engine::Subscription _collect;
};

} // namespace shell
