#pragma once

#include <cstdint>

namespace orv {

// An IEEE 754 single-precision number carried as its bit pattern. All arithmetic on it is
// done in software with round to nearest, ties to even, so every build (including the
// real-mode DOS build on a machine without a maths coprocessor) gives the same bits.
struct Single {
  std::uint32_t bits = 0;
};

// Exact conversion of a 16-bit integer; usable in constant expressions for the report's
// fixed working values (2.0, 40.0, 100.0, ...).
constexpr Single single_from_integer(std::int16_t value) {
  if (value == 0) return Single{0};
  std::uint32_t sign = value < 0 ? 0x80000000u : 0u;
  std::uint32_t magnitude = value < 0
                                ? static_cast<std::uint32_t>(-static_cast<std::int32_t>(value))
                                : static_cast<std::uint32_t>(value);
  int exponent = 0;
  while ((magnitude >> exponent) > 1u) ++exponent;
  std::uint32_t fraction = (magnitude << (23 - exponent)) & 0x007FFFFFu;
  return Single{sign | (static_cast<std::uint32_t>(exponent + 127) << 23) | fraction};
}

// The nearest single to a 32-bit integer (ties to even).
Single single_from_long(std::int32_t value);

Single operator+(Single a, Single b);
Single operator-(Single a, Single b);
Single operator*(Single a, Single b);
Single operator/(Single a, Single b);

// Comparison by exact value: +0 equals -0; a NaN is unordered, so every comparison with
// it but != is false.
bool operator==(Single a, Single b);
bool operator<(Single a, Single b);
inline bool operator!=(Single a, Single b) {
  return !(a == b);
}
inline bool operator>(Single a, Single b) {
  return b < a;
}
inline bool operator<=(Single a, Single b) {
  return a < b || a == b;
}
inline bool operator>=(Single a, Single b) {
  return b <= a;
}

// The nearest 32-bit integer, a value exactly halfway going to the even one; fits is
// false for a value outside the long range.
struct LongValue {
  std::int32_t value = 0;
  bool fits = true;
};
LongValue single_to_long(Single value);

}  // namespace orv
