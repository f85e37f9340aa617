#include "base/single.h"

#include "base/bits.h"

/* Software IEEE single arithmetic with round to nearest, ties to even, on 32-bit integers
   only: no coprocessor, no 64-bit integer (the 8086 compiler has none). NaN results follow
   the x86 SSE rules, so the bits match the host's own floats: a NaN operand comes back
   quieted (the first one when both are NaN), an invalid operation gives the default NaN. */

#define SIGN_BIT 0x80000000UL
#define MAGNITUDE_BITS 0x7FFFFFFFUL
#define FRACTION_BITS 0x007FFFFFUL
#define IMPLICIT_BIT 0x00800000UL
#define INFINITY_BITS 0x7F800000UL
#define QUIET_BIT 0x00400000UL
#define DEFAULT_NAN 0xFFC00000UL
#define MAX_EXPONENT 0xFF

ORV_BEGIN

Single single_of_bits(orv_u32 bits) {
  Single value;
  single_bits(value) = bits;
  return value;
}

static int exponent_of(orv_u32 bits) {
  return (int)((bits >> 23) & 0xFFu);
}
static orv_u32 fraction_of(orv_u32 bits) {
  return bits & FRACTION_BITS;
}
static orv_u32 sign_of(orv_u32 bits) {
  return bits & SIGN_BIT;
}
static orv_bool is_nan(orv_u32 bits) {
  return (bits & MAGNITUDE_BITS) > INFINITY_BITS;
}
static orv_bool is_zero(orv_u32 bits) {
  return (bits & MAGNITUDE_BITS) == 0;
}

static Single propagate_nan(orv_u32 a, orv_u32 b) {
  return single_of_bits((is_nan(a) ? a : b) | QUIET_BIT);
}

/* Shifts right, keeping a 1 in bit 0 when any bit shifted out was 1 (the sticky bit). */
static orv_u32 shift_right_sticky(orv_u32 value, int count) {
  orv_bool lost;
  if (count <= 0) return value;
  if (count >= 31) return value != 0 ? 1UL : 0UL;
  lost = (value << (32 - count)) != 0;
  return (value >> count) | (lost ? 1UL : 0UL);
}

/* Packs sign, exponent and significand into the nearest single. The significand has its
   leading one at bit 30 (seven bits below the last kept place, bit 0 sticky) and stands for
   significand * 2^(exponent - 156); exponent is the biased exponent minus one, so adding
   the rounded significand (implicit bit at 23) to exponent << 23 gives the right field,
   carries included. */
static Single round_and_pack(orv_u32 sign, int exponent, orv_u32 significand) {
  orv_u32 below;
  orv_u32 rounded;
  if (exponent >= MAX_EXPONENT - 2) {
    if (exponent > MAX_EXPONENT - 2 || significand + 0x40UL >= SIGN_BIT) {
      return single_of_bits(sign | INFINITY_BITS);
    }
  }
  if (exponent < 0) {
    significand = shift_right_sticky(significand, -exponent);
    exponent = 0;
  }
  below = significand & 0x7FUL;
  rounded = (significand + 0x40UL) >> 7;
  if (below == 0x40UL) rounded &= ~1UL;
  return single_of_bits(sign | (((orv_u32)exponent << 23) + rounded));
}

/* Leading one of a non-zero value moved to bit 30, the exponent lowered to match. */
static Single normalize_round_and_pack(orv_u32 sign, int exponent, orv_u32 significand) {
  int shift = leading_zeros(significand) - 1;
  return round_and_pack(sign, exponent - shift, significand << shift);
}

/* A subnormal operand's fraction and exponent, rescaled as a normal one with its leading
   one at the implicit bit. */
typedef struct Unpacked {
  int exponent;
  orv_u32 significand; /* implicit bit included */
} Unpacked;

static Unpacked unpack_finite(orv_u32 bits) {
  Unpacked unpacked;
  int exponent = exponent_of(bits);
  orv_u32 fraction = fraction_of(bits);
  if (exponent == 0) {
    int shift = leading_zeros(fraction) - 8;
    fraction <<= shift;
    exponent = 1 - shift;
  }
  unpacked.exponent = exponent;
  unpacked.significand = fraction | IMPLICIT_BIT;
  return unpacked;
}

static Single add_magnitudes(orv_u32 a, orv_u32 b, orv_u32 sign) {
  int exponent_a = exponent_of(a);
  int exponent_b = exponent_of(b);
  orv_u32 fraction_a = fraction_of(a);
  orv_u32 fraction_b = fraction_of(b);
  orv_u32 significand_a;
  orv_u32 aligned_b;
  orv_u32 sum;
  int exponent;
  if (exponent_a == exponent_b) {
    if (exponent_a == MAX_EXPONENT) {
      return (fraction_a | fraction_b) != 0 ? propagate_nan(a, b)
                                            : single_of_bits(sign | INFINITY_BITS);
    }
    if (exponent_a == 0) {
      return single_of_bits(sign | ((a & MAGNITUDE_BITS) + (b & MAGNITUDE_BITS)));
    }
    return round_and_pack(sign, exponent_a, (2 * IMPLICIT_BIT + fraction_a + fraction_b) << 6);
  }
  if (exponent_a < exponent_b) {
    orv_u32 t = a;
    a = b;
    b = t;
    exponent_a = exponent_of(a);
    exponent_b = exponent_of(b);
    fraction_a = fraction_of(a);
    fraction_b = fraction_of(b);
  }
  if (exponent_a == MAX_EXPONENT) {
    return fraction_a != 0 ? propagate_nan(a, b) : single_of_bits(sign | INFINITY_BITS);
  }
  /* Both significands with their leading one at bit 29; a subnormal counts its fraction
     twice because its exponent field 0 stands for exponent 1. */
  significand_a = (fraction_a << 6) + 0x20000000UL;
  aligned_b = exponent_b != 0 ? (fraction_b << 6) + 0x20000000UL : fraction_b << 7;
  sum = significand_a + shift_right_sticky(aligned_b, exponent_a - exponent_b);
  exponent = exponent_a;
  if (sum < 0x40000000UL) {
    sum <<= 1;
    --exponent;
  }
  return round_and_pack(sign, exponent, sum);
}

static Single subtract_same_exponent(orv_u32 a, orv_u32 b, orv_u32 sign) {
  int exponent = exponent_of(a);
  orv_u32 magnitude;
  int shift;
  int packed_exponent;
  if (exponent == MAX_EXPONENT) {
    return (fraction_of(a) | fraction_of(b)) != 0 ? propagate_nan(a, b)
                                                  : single_of_bits(DEFAULT_NAN);
  }
  if (fraction_of(a) == fraction_of(b)) return single_of_bits(0UL);
  if (fraction_of(a) > fraction_of(b)) {
    magnitude = fraction_of(a) - fraction_of(b);
  } else {
    magnitude = fraction_of(b) - fraction_of(a);
    sign ^= SIGN_BIT;
  }
  if (exponent == 0) return single_of_bits(sign | magnitude);
  /* Exact: the leading one goes to the implicit bit, or as far as the exponent allows. */
  shift = leading_zeros(magnitude) - 8;
  packed_exponent = exponent - 1 - shift;
  if (packed_exponent < 0) {
    shift = exponent - 1;
    packed_exponent = 0;
  }
  return single_of_bits(sign | (((orv_u32)packed_exponent << 23) + (magnitude << shift)));
}

static Single subtract_magnitudes(orv_u32 a, orv_u32 b, orv_u32 sign) {
  int exponent_a;
  int exponent_b;
  orv_u32 significand_a;
  orv_u32 aligned_b;
  if (exponent_of(a) == exponent_of(b)) return subtract_same_exponent(a, b, sign);
  if (exponent_of(a) < exponent_of(b)) {
    orv_u32 t = a;
    a = b;
    b = t;
    sign ^= SIGN_BIT;
  }
  exponent_a = exponent_of(a);
  exponent_b = exponent_of(b);
  if (exponent_a == MAX_EXPONENT) {
    return fraction_of(a) != 0 ? propagate_nan(a, b) : single_of_bits(sign | INFINITY_BITS);
  }
  /* Leading ones at bit 30; a subnormal's fraction counts twice (field 0 is exponent 1). */
  significand_a = (fraction_of(a) << 7) | 0x40000000UL;
  aligned_b = exponent_b != 0 ? (fraction_of(b) << 7) | 0x40000000UL : fraction_of(b) << 8;
  return normalize_round_and_pack(
      sign, exponent_a - 1, significand_a - shift_right_sticky(aligned_b, exponent_a - exponent_b));
}

static orv_bool either_nan(orv_u32 a, orv_u32 b) {
  return is_nan(a) || is_nan(b);
}

/* The high 32 bits of the 64-bit product, bit 0 set when any of the low 32 is: the product
   from the 16-bit halves, each partial product within 32 bits. */
static orv_u32 multiply_sticky(orv_u32 a, orv_u32 b) {
  orv_u32 a_low = a & 0xFFFFUL;
  orv_u32 a_high = a >> 16;
  orv_u32 b_low = b & 0xFFFFUL;
  orv_u32 b_high = b >> 16;
  orv_u32 low_low = a_low * b_low;
  orv_u32 low_high = a_low * b_high;
  orv_u32 high_low = a_high * b_low;
  orv_u32 middle = (low_low >> 16) + (low_high & 0xFFFFUL) + (high_low & 0xFFFFUL);
  orv_u32 high = a_high * b_high + (low_high >> 16) + (high_low >> 16) + (middle >> 16);
  orv_bool lost = (middle & 0xFFFFUL) != 0 || (low_low & 0xFFFFUL) != 0;
  return high | (lost ? 1UL : 0UL);
}

Single single_from_integer(int value) {
  return single_from_long((orv_i32)value);
}

Single single_from_long(orv_i32 value) {
  orv_u32 sign;
  orv_u32 magnitude;
  if (value == 0) return single_of_bits(0UL);
  sign = value < 0 ? SIGN_BIT : 0UL;
  magnitude = value < 0 ? 0UL - (orv_u32)value : (orv_u32)value;
  if ((magnitude & SIGN_BIT) != 0) {
    return round_and_pack(sign, 157, shift_right_sticky(magnitude, 1));
  }
  return normalize_round_and_pack(sign, 156, magnitude);
}

Single single_add(Single a, Single b) {
  orv_u32 x = single_bits(a);
  orv_u32 y = single_bits(b);
  if (sign_of(x) == sign_of(y)) return add_magnitudes(x, y, sign_of(x));
  return subtract_magnitudes(x, y, sign_of(x));
}

Single single_subtract(Single a, Single b) {
  orv_u32 x = single_bits(a);
  orv_u32 y = single_bits(b);
  if (sign_of(x) == sign_of(y)) return subtract_magnitudes(x, y, sign_of(x));
  return add_magnitudes(x, y, sign_of(x));
}

Single single_multiply(Single a, Single b) {
  orv_u32 x = single_bits(a);
  orv_u32 y = single_bits(b);
  orv_u32 sign = sign_of(x ^ y);
  Unpacked p;
  Unpacked q;
  orv_u32 significand;
  int exponent;
  if (either_nan(x, y)) return propagate_nan(x, y);
  if (exponent_of(x) == MAX_EXPONENT || exponent_of(y) == MAX_EXPONENT) {
    if (is_zero(x) || is_zero(y)) return single_of_bits(DEFAULT_NAN);
    return single_of_bits(sign | INFINITY_BITS);
  }
  if (is_zero(x) || is_zero(y)) return single_of_bits(sign);
  p = unpack_finite(x);
  q = unpack_finite(y);
  significand = multiply_sticky(p.significand << 7, q.significand << 8);
  exponent = p.exponent + q.exponent - 0x7F;
  if (significand < 0x40000000UL) {
    significand <<= 1;
    --exponent;
  }
  return round_and_pack(sign, exponent, significand);
}

Single single_divide(Single a, Single b) {
  orv_u32 x = single_bits(a);
  orv_u32 y = single_bits(b);
  orv_u32 sign = sign_of(x ^ y);
  orv_bool infinite_x = exponent_of(x) == MAX_EXPONENT;
  orv_bool infinite_y = exponent_of(y) == MAX_EXPONENT;
  Unpacked p;
  Unpacked q;
  int exponent;
  orv_u32 remainder;
  orv_u32 quotient;
  int step;
  if (either_nan(x, y)) return propagate_nan(x, y);
  if (infinite_x) return single_of_bits(infinite_y ? DEFAULT_NAN : sign | INFINITY_BITS);
  if (infinite_y) return single_of_bits(sign);
  if (is_zero(y)) return single_of_bits(is_zero(x) ? DEFAULT_NAN : sign | INFINITY_BITS);
  if (is_zero(x)) return single_of_bits(sign);
  p = unpack_finite(x);
  q = unpack_finite(y);
  exponent = p.exponent - q.exponent + 0x7E;
  remainder = p.significand;
  if (remainder < q.significand) {
    remainder <<= 1;
    --exponent;
  }
  /* Long division, one quotient bit a step: 31 bits put the leading one at bit 30. */
  quotient = 0;
  for (step = 0; step < 31; ++step) {
    quotient <<= 1;
    if (remainder >= q.significand) {
      remainder -= q.significand;
      quotient |= 1UL;
    }
    remainder <<= 1;
  }
  if (remainder != 0) quotient |= 1UL;
  return round_and_pack(sign, exponent, quotient);
}

orv_bool single_equal(Single a, Single b) {
  orv_u32 x = single_bits(a);
  orv_u32 y = single_bits(b);
  if (either_nan(x, y)) return false;
  return x == y || (is_zero(x) && is_zero(y));
}

orv_bool single_less(Single a, Single b) {
  orv_u32 x = single_bits(a);
  orv_u32 y = single_bits(b);
  if (either_nan(x, y) || (is_zero(x) && is_zero(y))) return false;
  if (sign_of(x) != sign_of(y)) return sign_of(x) != 0;
  return sign_of(x) != 0 ? x > y : x < y;
}

LongValue single_to_long(Single value) {
  /* The biased exponents of 2^31, of one half and of a unit in the last place. */
  enum { TWO_TO_31 = 158, ONE_HALF = 126, UNIT_LAST_PLACE = 150 };
  orv_u32 bits = single_bits(value);
  int exponent = exponent_of(bits);
  orv_bool negative = sign_of(bits) != 0;
  orv_u32 significand = fraction_of(bits) | IMPLICIT_BIT;
  orv_u32 magnitude;
  LongValue result;
  result.value = 0;
  result.fits = true;
  if (exponent >= TWO_TO_31) {
    if (negative && exponent == TWO_TO_31 && fraction_of(bits) == 0) {
      result.value = -2147483647L - 1;
    } else {
      result.fits = false;
    }
    return result;
  }
  if (exponent < ONE_HALF) return result;
  if (exponent >= UNIT_LAST_PLACE) {
    magnitude = significand << (exponent - UNIT_LAST_PLACE);
  } else {
    int shift = UNIT_LAST_PLACE - exponent;
    orv_u32 half = 1UL << (shift - 1);
    orv_u32 below = significand & ((1UL << shift) - 1UL);
    magnitude = significand >> shift;
    if (below > half || (below == half && (magnitude & 1UL) != 0)) ++magnitude;
  }
  /* Below 2^31, so it negates within the range. */
  result.value = negative ? -(orv_i32)magnitude : (orv_i32)magnitude;
  return result;
}

ORV_END
