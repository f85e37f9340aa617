#include "base/single.h"

#include <bit>

// Software IEEE single arithmetic with round to nearest, ties to even, on 32-bit integers
// only: no coprocessor, no 64-bit division (a 32 x 32 -> 64 multiply compiles inline).
// NaN results follow the x86 SSE rules, so the bits match the host's own floats: a NaN
// operand comes back quieted (the first one when both are NaN), an invalid operation gives
// the default NaN.

namespace orv {

namespace {

constexpr std::uint32_t SIGN_BIT = 0x80000000u;
constexpr std::uint32_t MAGNITUDE_BITS = 0x7FFFFFFFu;
constexpr std::uint32_t FRACTION_BITS = 0x007FFFFFu;
constexpr std::uint32_t IMPLICIT_BIT = 0x00800000u;
constexpr std::uint32_t INFINITY_BITS = 0x7F800000u;
constexpr std::uint32_t QUIET_BIT = 0x00400000u;
constexpr std::uint32_t DEFAULT_NAN = 0xFFC00000u;
constexpr int MAX_EXPONENT = 0xFF;

int exponent_of(std::uint32_t bits) {
  return static_cast<int>((bits >> 23) & 0xFFu);
}
std::uint32_t fraction_of(std::uint32_t bits) {
  return bits & FRACTION_BITS;
}
std::uint32_t sign_of(std::uint32_t bits) {
  return bits & SIGN_BIT;
}
bool is_nan(std::uint32_t bits) {
  return (bits & MAGNITUDE_BITS) > INFINITY_BITS;
}
bool is_zero(std::uint32_t bits) {
  return (bits & MAGNITUDE_BITS) == 0;
}

Single propagate_nan(std::uint32_t a, std::uint32_t b) {
  return Single{(is_nan(a) ? a : b) | QUIET_BIT};
}

// Shifts right, keeping a 1 in bit 0 when any bit shifted out was 1 (the sticky bit).
std::uint32_t shift_right_sticky(std::uint32_t value, int count) {
  if (count <= 0) return value;
  if (count >= 31) return value != 0 ? 1u : 0u;
  const bool lost = (value << (32 - count)) != 0;
  return (value >> count) | (lost ? 1u : 0u);
}

// Packs sign, exponent and significand into the nearest single. The significand has its
// leading one at bit 30 (seven bits below the last kept place, bit 0 sticky) and stands for
// significand * 2^(exponent - 156); exponent is the biased exponent minus one, so adding
// the rounded significand (implicit bit at 23) to exponent << 23 gives the right field,
// carries included.
Single round_and_pack(std::uint32_t sign, int exponent, std::uint32_t significand) {
  constexpr std::uint32_t HALF = 0x40u;
  constexpr std::uint32_t BELOW_LAST_PLACE = 0x7Fu;
  if (exponent >= MAX_EXPONENT - 2) {
    if (exponent > MAX_EXPONENT - 2 || significand + HALF >= SIGN_BIT) {
      return Single{sign | INFINITY_BITS};
    }
  }
  if (exponent < 0) {
    significand = shift_right_sticky(significand, -exponent);
    exponent = 0;
  }
  const std::uint32_t below = significand & BELOW_LAST_PLACE;
  std::uint32_t rounded = (significand + HALF) >> 7;
  if (below == HALF) rounded &= ~1u;
  return Single{sign | ((static_cast<std::uint32_t>(exponent) << 23) + rounded)};
}

// Leading one of a non-zero value moved to bit 30, the exponent lowered to match.
Single normalize_round_and_pack(std::uint32_t sign, int exponent, std::uint32_t significand) {
  const int shift = std::countl_zero(significand) - 1;
  return round_and_pack(sign, exponent - shift, significand << shift);
}

// A subnormal operand's fraction and exponent, rescaled as a normal one with its leading
// one at the implicit bit.
struct Unpacked {
  int exponent;
  std::uint32_t significand;  // implicit bit included
};

Unpacked unpack_finite(std::uint32_t bits) {
  int exponent = exponent_of(bits);
  std::uint32_t fraction = fraction_of(bits);
  if (exponent == 0) {
    const int shift = std::countl_zero(fraction) - 8;
    fraction <<= shift;
    exponent = 1 - shift;
  }
  return Unpacked{exponent, fraction | IMPLICIT_BIT};
}

Single add_magnitudes(std::uint32_t a, std::uint32_t b, std::uint32_t sign) {
  int exponent_a = exponent_of(a);
  int exponent_b = exponent_of(b);
  std::uint32_t fraction_a = fraction_of(a);
  std::uint32_t fraction_b = fraction_of(b);
  if (exponent_a == exponent_b) {
    if (exponent_a == MAX_EXPONENT) {
      return (fraction_a | fraction_b) != 0 ? propagate_nan(a, b) : Single{sign | INFINITY_BITS};
    }
    if (exponent_a == 0) return Single{sign | ((a & MAGNITUDE_BITS) + (b & MAGNITUDE_BITS))};
    return round_and_pack(sign, exponent_a, (2 * IMPLICIT_BIT + fraction_a + fraction_b) << 6);
  }
  if (exponent_a < exponent_b) {
    const std::uint32_t t = a;
    a = b;
    b = t;
    exponent_a = exponent_of(a);
    exponent_b = exponent_of(b);
    fraction_a = fraction_of(a);
    fraction_b = fraction_of(b);
  }
  if (exponent_a == MAX_EXPONENT) {
    return fraction_a != 0 ? propagate_nan(a, b) : Single{sign | INFINITY_BITS};
  }
  // Both significands with their leading one at bit 29; a subnormal counts its fraction
  // twice because its exponent field 0 stands for exponent 1.
  const std::uint32_t significand_a = (fraction_a << 6) + 0x20000000u;
  const std::uint32_t aligned_b =
      exponent_b != 0 ? (fraction_b << 6) + 0x20000000u : fraction_b << 7;
  std::uint32_t sum = significand_a + shift_right_sticky(aligned_b, exponent_a - exponent_b);
  int exponent = exponent_a;
  if (sum < 0x40000000u) {
    sum <<= 1;
    --exponent;
  }
  return round_and_pack(sign, exponent, sum);
}

Single subtract_same_exponent(std::uint32_t a, std::uint32_t b, std::uint32_t sign) {
  const int exponent = exponent_of(a);
  if (exponent == MAX_EXPONENT) {
    return (fraction_of(a) | fraction_of(b)) != 0 ? propagate_nan(a, b) : Single{DEFAULT_NAN};
  }
  const std::int32_t difference =
      static_cast<std::int32_t>(fraction_of(a)) - static_cast<std::int32_t>(fraction_of(b));
  if (difference == 0) return Single{0};
  if (difference < 0) sign ^= SIGN_BIT;
  const std::uint32_t magnitude =
      static_cast<std::uint32_t>(difference < 0 ? -difference : difference);
  if (exponent == 0) return Single{sign | magnitude};
  // Exact: the leading one goes to the implicit bit, or as far as the exponent allows.
  int shift = std::countl_zero(magnitude) - 8;
  int packed_exponent = exponent - 1 - shift;
  if (packed_exponent < 0) {
    shift = exponent - 1;
    packed_exponent = 0;
  }
  return Single{sign |
                ((static_cast<std::uint32_t>(packed_exponent) << 23) + (magnitude << shift))};
}

Single subtract_magnitudes(std::uint32_t a, std::uint32_t b, std::uint32_t sign) {
  if (exponent_of(a) == exponent_of(b)) return subtract_same_exponent(a, b, sign);
  if (exponent_of(a) < exponent_of(b)) {
    const std::uint32_t t = a;
    a = b;
    b = t;
    sign ^= SIGN_BIT;
  }
  const int exponent_a = exponent_of(a);
  const int exponent_b = exponent_of(b);
  if (exponent_a == MAX_EXPONENT)
    return fraction_of(a) != 0 ? propagate_nan(a, b) : Single{sign | INFINITY_BITS};
  // Leading ones at bit 30; a subnormal's fraction counts twice (field 0 is exponent 1).
  const std::uint32_t significand_a = (fraction_of(a) << 7) | 0x40000000u;
  const std::uint32_t aligned_b =
      exponent_b != 0 ? (fraction_of(b) << 7) | 0x40000000u : fraction_of(b) << 8;
  const std::uint32_t difference =
      significand_a - shift_right_sticky(aligned_b, exponent_a - exponent_b);
  return normalize_round_and_pack(sign, exponent_a - 1, difference);
}

bool either_nan(Single a, Single b) {
  return is_nan(a.bits) || is_nan(b.bits);
}

}  // namespace

Single single_from_long(std::int32_t value) {
  if (value == 0) return Single{0};
  const std::uint32_t sign = value < 0 ? SIGN_BIT : 0u;
  const std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  if ((magnitude & SIGN_BIT) != 0)
    return round_and_pack(sign, 157, shift_right_sticky(magnitude, 1));
  return normalize_round_and_pack(sign, 156, magnitude);
}

Single operator+(Single a, Single b) {
  if (sign_of(a.bits) == sign_of(b.bits)) return add_magnitudes(a.bits, b.bits, sign_of(a.bits));
  return subtract_magnitudes(a.bits, b.bits, sign_of(a.bits));
}

Single operator-(Single a, Single b) {
  if (sign_of(a.bits) == sign_of(b.bits))
    return subtract_magnitudes(a.bits, b.bits, sign_of(a.bits));
  return add_magnitudes(a.bits, b.bits, sign_of(a.bits));
}

Single operator*(Single a, Single b) {
  const std::uint32_t sign = sign_of(a.bits ^ b.bits);
  if (either_nan(a, b)) return propagate_nan(a.bits, b.bits);
  const bool infinite_a = exponent_of(a.bits) == MAX_EXPONENT;
  const bool infinite_b = exponent_of(b.bits) == MAX_EXPONENT;
  if (infinite_a || infinite_b) {
    if (is_zero(a.bits) || is_zero(b.bits)) return Single{DEFAULT_NAN};
    return Single{sign | INFINITY_BITS};
  }
  if (is_zero(a.bits) || is_zero(b.bits)) return Single{sign};
  const Unpacked x = unpack_finite(a.bits);
  const Unpacked y = unpack_finite(b.bits);
  const std::uint64_t product = static_cast<std::uint64_t>(x.significand << 7) *
                                static_cast<std::uint64_t>(y.significand << 8);
  std::uint32_t significand = static_cast<std::uint32_t>(product >> 32);
  if (static_cast<std::uint32_t>(product) != 0) significand |= 1u;
  int exponent = x.exponent + y.exponent - 0x7F;
  if (significand < 0x40000000u) {
    significand <<= 1;
    --exponent;
  }
  return round_and_pack(sign, exponent, significand);
}

Single operator/(Single a, Single b) {
  const std::uint32_t sign = sign_of(a.bits ^ b.bits);
  if (either_nan(a, b)) return propagate_nan(a.bits, b.bits);
  const bool infinite_a = exponent_of(a.bits) == MAX_EXPONENT;
  const bool infinite_b = exponent_of(b.bits) == MAX_EXPONENT;
  if (infinite_a) return infinite_b ? Single{DEFAULT_NAN} : Single{sign | INFINITY_BITS};
  if (infinite_b) return Single{sign};
  if (is_zero(b.bits)) return is_zero(a.bits) ? Single{DEFAULT_NAN} : Single{sign | INFINITY_BITS};
  if (is_zero(a.bits)) return Single{sign};
  const Unpacked x = unpack_finite(a.bits);
  const Unpacked y = unpack_finite(b.bits);
  int exponent = x.exponent - y.exponent + 0x7E;
  std::uint32_t remainder = x.significand;
  if (remainder < y.significand) {
    remainder <<= 1;
    --exponent;
  }
  // Long division, one quotient bit a step: 31 bits put the leading one at bit 30.
  std::uint32_t quotient = 0;
  for (int step = 0; step < 31; ++step) {
    quotient <<= 1;
    if (remainder >= y.significand) {
      remainder -= y.significand;
      quotient |= 1u;
    }
    remainder <<= 1;
  }
  if (remainder != 0) quotient |= 1u;
  return round_and_pack(sign, exponent, quotient);
}

bool operator==(Single a, Single b) {
  if (either_nan(a, b)) return false;
  return a.bits == b.bits || (is_zero(a.bits) && is_zero(b.bits));
}

bool operator<(Single a, Single b) {
  if (either_nan(a, b) || (is_zero(a.bits) && is_zero(b.bits))) return false;
  if (sign_of(a.bits) != sign_of(b.bits)) return sign_of(a.bits) != 0;
  return sign_of(a.bits) != 0 ? a.bits > b.bits : a.bits < b.bits;
}

LongValue single_to_long(Single value) {
  constexpr int EXPONENT_OF_TWO_TO_31 = 158;
  constexpr int EXPONENT_OF_ONE_HALF = 126;
  constexpr int EXPONENT_OF_UNIT_LAST_PLACE = 150;
  const int exponent = exponent_of(value.bits);
  const bool negative = sign_of(value.bits) != 0;
  if (exponent >= EXPONENT_OF_TWO_TO_31) {
    if (negative && exponent == EXPONENT_OF_TWO_TO_31 && fraction_of(value.bits) == 0) {
      return LongValue{INT32_MIN, true};
    }
    return LongValue{0, false};
  }
  if (exponent < EXPONENT_OF_ONE_HALF) return LongValue{0, true};
  const std::uint32_t significand = fraction_of(value.bits) | IMPLICIT_BIT;
  std::uint32_t magnitude;
  if (exponent >= EXPONENT_OF_UNIT_LAST_PLACE) {
    magnitude = significand << (exponent - EXPONENT_OF_UNIT_LAST_PLACE);
  } else {
    const int shift = EXPONENT_OF_UNIT_LAST_PLACE - exponent;
    const std::uint32_t half = 1u << (shift - 1);
    const std::uint32_t below = significand & ((1u << shift) - 1u);
    magnitude = significand >> shift;
    if (below > half || (below == half && (magnitude & 1u) != 0)) ++magnitude;
  }
  return LongValue{
      negative ? -static_cast<std::int32_t>(magnitude) : static_cast<std::int32_t>(magnitude),
      true};
}

}  // namespace orv
