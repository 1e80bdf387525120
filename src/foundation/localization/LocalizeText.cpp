/*
 * Looks the key up once, in `Start`, and writes the result to the text component on the same node.
 * The string table is held by reference and must still exist then.
 */
#include "foundation/localization/LocalizeText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationExtensions.h"

namespace foundation
{

LocalizeText::LocalizeText(engine::Node& node, const engine::Localization& texts, std::string key,
                           std::string beforeText, std::string afterText)
    : Component(node),
      _texts(texts),
      _beforeText(std::move(beforeText)),
      _key(std::move(key)),
      _afterText(std::move(afterText))
{
}

void LocalizeText::Start()
{
    // A node without a text component is left alone.
    if (auto* text = GetNode().GetComponent<engine::Text>())
        text->SetText(_beforeText + Localize(_texts, _key) + _afterText);
}

} // namespace foundation
