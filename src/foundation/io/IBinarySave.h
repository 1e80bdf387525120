#pragma once

#include "foundation/io/BinaryWriter.h"

namespace foundation
{

/// A record that writes itself whole into a binary file.
class IBinarySave
{
public:
    virtual ~IBinarySave() = default;
    virtual void Save(BinaryWriter& writer) const = 0;
};

} // namespace foundation
