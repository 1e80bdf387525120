#pragma once

#include "bridge/network/DateFormatConverter.h"

namespace bridge
{

/// The date-time with its offset from UTC.
class Iso8601FormatConverter final : public DateFormatConverter
{
public:
    Iso8601FormatConverter() : DateFormatConverter("yyyy-MM-dd'T'HH:mm:sszzz") {}
};

} // namespace bridge
