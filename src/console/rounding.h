#pragma once

#include <cstdint>

#include "base/single.h"

namespace orv {

// The integer a single stands for where the console takes a row, column or colour: the
// nearest one, halfway going to the even one; a result outside -32768..32767 is the fatal
// error Overflow.
std::int16_t round_to_integer(Single value);

// The bitwise AND of a single (converted to a long) with a mask, converted back; a value
// outside the long range is the fatal error Overflow.
Single single_and(Single value, std::int32_t mask);

}  // namespace orv
