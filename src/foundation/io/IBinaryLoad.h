#pragma once

#include "foundation/io/BinaryReader.h"

namespace foundation
{

/// A record that reads itself from a binary file; a short file makes the reader throw, which the loader
/// turns into a false answer.
class IBinaryLoad
{
public:
    virtual ~IBinaryLoad() = default;
    virtual void Load(BinaryReader& reader) = 0;
};

} // namespace foundation
