#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shell/gift/GiftConfig.h"

#include <vector>

namespace engine
{
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace shell
{

/// One reward on the reward window: its icon by type and its count.
class GiftRewardView final : public engine::Component
{
public:
    GiftRewardView(engine::Node& node, engine::Image& giftIco, engine::Text& countText,
                   std::vector<std::shared_ptr<const engine::Sprite>> icons);

    void InitGiftReward(GiftType type, int count);

    GiftType Type = GiftType::Hint;
    int Count = 0;

private:
    engine::Image& _giftIco;
    engine::Text& _countText;
    std::vector<std::shared_ptr<const engine::Sprite>> _icons; // by gift type
};

/// The box and its lid; the lid goes back to its start marker for each showing.
class GiftBox final : public engine::Component
{
public:
    GiftBox(engine::Node& node, engine::RectTransform& giftBottom, engine::RectTransform& giftCover,
            engine::RectTransform& coverStartPosition, engine::RectTransform& coverEndPosition);

    void Reset();
    [[nodiscard]] engine::RectTransform& Cover() const { return _giftCover; }
    [[nodiscard]] engine::RectTransform& Bottom() const { return _giftBottom; }
    [[nodiscard]] engine::RectTransform& CoverEnd() const { return _coverEndPosition; }

private:
    engine::RectTransform& _giftBottom;
    engine::RectTransform& _giftCover;
    engine::RectTransform& _coverStartPosition;
    engine::RectTransform& _coverEndPosition;
};

/// The two sounds of the box's opening, played by its animation.
class GiftSoundController
{
public:
    explicit GiftSoundController(foundation::AudioProvider* audio) : _audio(audio) {}
    void PlayBoxWhooshSound() const;
    void PlayOpenBoxSound() const;

private:
    foundation::AudioProvider* _audio;
};

} // namespace shell
