#pragma once

#include "engine/resources/Localization.h"
#include "engine/scene/Component.h"

#include <string>

namespace foundation
{

/// Gives the text on its node the localised text of a key, between a fixed text before and after, on its
/// first frame. A later change of language is not followed.
class LocalizeText final : public engine::Component
{
public:
    LocalizeText(engine::Node& node, const engine::Localization& texts, std::string key, std::string beforeText = {},
                 std::string afterText = {});

protected:
    void Start() override;

private:
    const engine::Localization& _texts;
    std::string _beforeText;
    std::string _key;
    std::string _afterText;
};

} // namespace foundation
