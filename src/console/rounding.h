#ifndef ORV_CONSOLE_ROUNDING_H
#define ORV_CONSOLE_ROUNDING_H

#include "base/single.h"

ORV_BEGIN

/* The integer a single stands for where the console takes a row, column or colour: the
   nearest one, halfway going to the even one; a result outside -32768..32767 is the fatal
   error Overflow. */
int round_to_integer(Single value);

/* The bitwise AND of a single (converted to a long) with a mask, converted back; a value
   outside the long range is the fatal error Overflow. */
Single single_and(Single value, orv_i32 mask);

ORV_END

#endif
