#pragma once

#include "game/controller/IActiveCustomization.h"
#include "game/controller/ICardPictures.h"
#include "game/end/IWinAnimations.h"

namespace engine
{
class Pictures;
}

namespace shell
{

/// The table's looks before the player has chosen any: the classic faces, the default back and the
/// square win path. The choice itself comes with the customization window.
class DefaultCustomization final : public game::ICardPictures,
                                   public game::IActiveCustomization,
                                   public game::IWinAnimations
{
public:
    explicit DefaultCustomization(engine::Pictures& pictures) : _pictures(pictures) {}

    [[nodiscard]] std::shared_ptr<const engine::Sprite> Face(std::string_view shortSpriteName) const override;
    [[nodiscard]] std::shared_ptr<const engine::Sprite> Back() const override;
    [[nodiscard]] engine::Event<Side>& OnChanged() override { return _changed; }

    [[nodiscard]] std::string CardFaceKey() const override { return "Classic"; }
    [[nodiscard]] std::string CardBackKey() const override { return "Default"; }
    [[nodiscard]] std::string BackgroundKey() const override { return "Default"; }

    [[nodiscard]] game::WinAnimationChoice GetRandomActiveCardsWinAnimation() override;

private:
    engine::Pictures& _pictures;
    engine::Event<Side> _changed;
};

} // namespace shell
