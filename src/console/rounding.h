#pragma once

#include <cstdint>

#include "console/single.h"

namespace orv {

// The integer a single stands for where the console takes a row, column or colour: the
// nearest one, halfway going to the even one; a result outside -32768..32767 is the fatal
// error Overflow.
std::int16_t round_to_integer(Single value);

}  // namespace orv
