#pragma once

#include "bridge/network/DateFormatConverter.h"

namespace bridge
{

/// The sortable local date-time.
class Iso8601DateTimeFormatConverter final : public DateFormatConverter
{
public:
    Iso8601DateTimeFormatConverter() : DateFormatConverter("yyyy-MM-dd'T'HH:mm:ss") {}
};

} // namespace bridge
