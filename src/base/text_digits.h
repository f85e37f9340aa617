#pragma once

#include "base/text.h"

namespace orv {

// Appends the value in decimal, with zeros in front up to min_digits digits.
Text& append_decimal(Text& text, unsigned value, int min_digits = 1);

// Appends the low digits * 4 bits of the value as upper-case hexadecimal digits.
Text& append_hex(Text& text, unsigned value, int digits);

}  // namespace orv
