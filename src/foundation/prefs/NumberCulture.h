#pragma once

namespace foundation
{

/// How the device writes numbers, as far as stored values care: its decimal separator.
struct NumberCulture
{
    char decimalSeparator = '.';
};

} // namespace foundation
