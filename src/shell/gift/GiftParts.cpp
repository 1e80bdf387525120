/*
 * Fills in the small pieces of the reward window: a reward's icon and count, the lid's return to
 * its start marker, and the two opening sounds.
 */
#include "shell/gift/GiftParts.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"

#include <fmt/format.h>

namespace shell
{

GiftRewardView::GiftRewardView(engine::Node& node, engine::Image& giftIco, engine::Text& countText,
                               std::vector<std::shared_ptr<const engine::Sprite>> icons)
    : Component(node), _giftIco(giftIco), _countText(countText), _icons(std::move(icons))
{
}

void GiftRewardView::InitGiftReward(GiftType type, int count)
{
    Type = type;
    Count = count;
    const auto index = static_cast<std::size_t>(type);
    // The type's numeric value picks the icon. A type past the end of the list leaves the image as
    // it is, but the count is still written, such as x5 for 5.
    if (index < _icons.size())
        _giftIco.SetSprite(_icons[index]);
    _countText.SetText(fmt::format("x{}", count));
}

GiftBox::GiftBox(engine::Node& node, engine::RectTransform& giftBottom, engine::RectTransform& giftCover,
                 engine::RectTransform& coverStartPosition, engine::RectTransform& coverEndPosition)
    : Component(node),
      _giftBottom(giftBottom),
      _giftCover(giftCover),
      _coverStartPosition(coverStartPosition),
      _coverEndPosition(coverEndPosition)
{
}

void GiftBox::Reset()
{
    // The marker supplies position and rotation only; the scales go back to 1 whatever the
    // marker's own scale is. The bottom gets no new position or rotation.
    _giftCover.SetAnchoredPosition(_coverStartPosition.AnchoredPosition());
    _giftCover.SetLocalEulerAngles(_coverStartPosition.LocalEulerAngles());
    _giftCover.SetLocalScale({1, 1, 1});
    _giftBottom.SetLocalScale({1, 1, 1});
}

void GiftSoundController::PlayBoxWhooshSound() const
{
    if (_audio)
        _audio->PlayEffect(foundation::Sounds::GiftBoxWhoosh);
}

void GiftSoundController::PlayOpenBoxSound() const
{
    if (_audio)
        _audio->PlayEffect(foundation::Sounds::OpenGiftBox);
}

} // namespace shell
