#include "console/rounding.h"

#include "console/fatal.h"

namespace orv {

std::int16_t round_to_integer(Single value) {
  const std::int32_t nearest = single_to_long(value);
  if (nearest < -32768 || nearest > 32767) raise_fatal(FatalError::overflow);
  return static_cast<std::int16_t>(nearest);
}

}  // namespace orv
