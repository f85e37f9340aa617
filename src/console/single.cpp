// TEMPORARY placeholder over the host's float until the software single lands.
#include "console/single.h"

#include <bit>

#include "console/fatal.h"

namespace orv {
namespace {
// bit_cast carries the 32 stored bits across unchanged; no numeric conversion takes place.
float f(Single s) { return std::bit_cast<float>(s.bits); }
Single s(float v) { return Single{std::bit_cast<std::uint32_t>(v)}; }
}  // namespace
// A float keeps 24 significant bits, so 16777217 becomes 16777216.
Single single_from_long(std::int32_t value) { return s(static_cast<float>(value)); }
Single operator+(Single a, Single b) { return s(f(a) + f(b)); }
Single operator-(Single a, Single b) { return s(f(a) - f(b)); }
Single operator*(Single a, Single b) { return s(f(a) * f(b)); }
Single operator/(Single a, Single b) { return s(f(a) / f(b)); }
bool operator==(Single a, Single b) { return f(a) == f(b); }
bool operator<(Single a, Single b) { return f(a) < f(b); }
std::int32_t single_to_long(Single value) {
  float v = f(value);
  // Written as a negated range so that NaN, which fails both comparisons, is caught too.
  if (!(v >= -2147483648.0f && v < 2147483648.0f)) raise_fatal(FatalError::overflow);
  // In the default rounding mode halves go to even: 2.5 gives 2, 3.5 gives 4.
  return static_cast<std::int32_t>(__builtin_rintf(v));
}
Single single_and(Single value, std::int32_t mask) {
  return single_from_long(single_to_long(value) & mask);
}
}  // namespace orv
