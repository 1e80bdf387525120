#pragma once

#include "bridge/network/DateFormatConverter.h"

namespace bridge
{

/// The calendar date alone.
class YyyyMMddFormatConverter final : public DateFormatConverter
{
public:
    YyyyMMddFormatConverter() : DateFormatConverter("yyyy-MM-dd") {}
};

} // namespace bridge
