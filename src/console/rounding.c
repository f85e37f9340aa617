/*
 * Both functions convert through single_to_long and check that the result fits before using its
 * value.
 */
#include "console/rounding.h"

#include "console/fatal.h"

ORV_BEGIN

int round_to_integer(Single value) {
  const LongValue nearest = single_to_long(value);
  if (!nearest.fits || nearest.value < -32768L || nearest.value > 32767L) {
    raise_fatal(FATAL_OVERFLOW);
  }
  return (int)nearest.value;
}

Single single_and(Single value, orv_i32 mask) {
  const LongValue whole = single_to_long(value);
  if (!whole.fits) raise_fatal(FATAL_OVERFLOW);
  /* The sign bits take part: -1 with mask 255 gives 255. */
  return single_from_long(whole.value & mask);
}

ORV_END
