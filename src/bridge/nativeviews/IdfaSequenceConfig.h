#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge
{

/// One consent screen: the text keys of its title and of its explanation.
struct IdfaScreenInfo
{
    std::string title;
    std::string description;
};

/// The screens shown, in order, for one remote popup type.
struct IdfaSequence
{
    std::string sequenceType;
    std::vector<IdfaScreenInfo> sequence;
};

/// The consent screens of every popup type, as the "IDFA Config" resource lists them.
struct IdfaSequenceConfig
{
    std::vector<IdfaSequence> idfaSequences;

    /// Missing fields stay empty; text that is not a configuration gives no sequences at all.
    [[nodiscard]] static IdfaSequenceConfig Parse(std::string_view text);
};

} // namespace bridge
