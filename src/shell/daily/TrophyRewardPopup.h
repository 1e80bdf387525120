#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/core/Event.h"
#include "foundation/screens/WindowBase.h"
#include "shell/daily/RewardTrophyType.h"
#include "shell/daily/TrophyRewardAnimators.h"

#include <optional>
#include <string_view>

namespace engine
{
class Button;
class Localization;
class Tasks;
class Text;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace shell
{

class WindowsManager;

/// Presents a month's new trophy; collecting it sends the cup to its place on the calendar.
class TrophyRewardPopup final : public foundation::WindowBase
{
public:
    static constexpr std::string_view WindowName = "TrophyRewardPopup";

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        const engine::Localization& texts;
        WindowsManager& windowsManager;
        foundation::AudioProvider* audio;
    };
    struct Parts
    {
        engine::Canvas& canvas;
        engine::Text& description;
        engine::Button& collectButton;
        engine::Node& particlesObject;
        TrophyAnimator trophyAnimator;
        LightAnimator lightAnimator;
        ContentAnimator contentAnimator;
    };

    TrophyRewardPopup(engine::Node& node, Needs needs, Parts parts);

    /// The reward must be bronze, silver or gold; another is a programming error and throws.
    void Initialize(RewardTrophyType rewardTrophyType, std::shared_ptr<const engine::Sprite> cupImage,
                    engine::Node& trophyTransformInCalendarView);
    /// Ends when the popup has hidden, at once when it never showed.
    engine::Task<> WaitWindow() const;
    [[nodiscard]] static std::string_view GetDescriptionText(RewardTrophyType rewardTrophyType);
    void OnCollectButtonClick();

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    void OnEscapeButton() override { OnCollectButtonClick(); }

    engine::Event<> OnShow;
    engine::Event<> OnHide;

protected:
    void Start() override;

private:
    Needs _needs;
    Parts _parts;
    std::optional<engine::CompletionSource<>> _openedWindowTCS;
    engine::Node* _trophyTransformInCalendarView = nullptr;
    engine::Subscription _collect;
};

} // namespace shell
