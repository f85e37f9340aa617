/*
 * Converts singles to integers through single_to_long, making a value that does not fit a fatal
 * error.
 */
#include "console/rounding.h"

#include "console/fatal.h"

namespace orv {

std::int16_t round_to_integer(Single value) {
  const LongValue nearest = single_to_long(value);
  // The fits flag is tested before the value is compared.
  if (!nearest.fits || nearest.value < -32768 || nearest.value > 32767) {
    raise_fatal(FatalError::overflow);
  }
  return static_cast<std::int16_t>(nearest.value);
}

Single single_and(Single value, std::int32_t mask) {
  const LongValue whole = single_to_long(value);
  if (!whole.fits) raise_fatal(FatalError::overflow);
  return single_from_long(whole.value & mask);
}

}  // namespace orv
