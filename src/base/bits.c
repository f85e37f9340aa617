#include "base/bits.h"

ORV_BEGIN

int leading_zeros(orv_u32 value) {
  int count = 0;
  if ((value & 0xFFFF0000UL) == 0) {
    count += 16;
    value <<= 16;
  }
  if ((value & 0xFF000000UL) == 0) {
    count += 8;
    value <<= 8;
  }
  if ((value & 0xF0000000UL) == 0) {
    count += 4;
    value <<= 4;
  }
  if ((value & 0xC0000000UL) == 0) {
    count += 2;
    value <<= 2;
  }
  if ((value & 0x80000000UL) == 0) ++count;
  return count;
}

/* Counted above the value's lowest one, the only bit left by value & -value. */
int trailing_zeros(orv_u32 value) {
  return 31 - leading_zeros(value & (0UL - value));
}

ORV_END
