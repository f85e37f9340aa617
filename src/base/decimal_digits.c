#include "base/decimal_digits.h"

#include "base/bits.h"

/* A non-negative whole number in base 10000, least significant limb first. A single is
   M * 2^E with M below 2^24 and E from -149 to 104; for E < 0 it is M * 5^-E / 10^-E,
   so M * 5^149 (112 digits) is the largest whole number needed. Base 10000 keeps every
   limb product and carry within 32 bits, so no 64-bit division is needed. */
#define WHOLE_BASE 10000UL
#define WHOLE_BASE_DIGITS 4
#define WHOLE_MAX_LIMBS 29
#define EXPANSION_CAPACITY (WHOLE_MAX_LIMBS * WHOLE_BASE_DIGITS)
/* The largest factors with limb * factor + carry below 2^32 for every limb. */
#define TWO_TO_18 0x40000UL
#define FIVE_TO_8 390625UL

ORV_BEGIN

typedef struct WholeNumber {
  orv_u32 limbs[WHOLE_MAX_LIMBS];
  int count;
} WholeNumber;

static void whole_set(WholeNumber* whole, orv_u32 value) {
  whole->count = 0;
  while (value != 0) {
    whole->limbs[whole->count++] = value % WHOLE_BASE;
    value /= WHOLE_BASE;
  }
}

static void whole_multiply(WholeNumber* whole, orv_u32 factor) {
  orv_u32 carry = 0;
  int i;
  for (i = 0; i < whole->count; ++i) {
    orv_u32 product = whole->limbs[i] * factor + carry;
    whole->limbs[i] = product % WHOLE_BASE;
    carry = product / WHOLE_BASE;
  }
  while (carry != 0) {
    whole->limbs[whole->count++] = carry % WHOLE_BASE;
    carry /= WHOLE_BASE;
  }
}

/* Multiplies by base^exponent, largest_power (base^power_exponent) at a time. */
static void whole_multiply_by_power(WholeNumber* whole, orv_u32 base, orv_u32 largest_power,
                                    int power_exponent, int exponent) {
  orv_u32 rest = 1;
  for (; exponent >= power_exponent; exponent -= power_exponent) {
    whole_multiply(whole, largest_power);
  }
  for (; exponent > 0; --exponent) rest *= base;
  if (rest != 1) whole_multiply(whole, rest);
}

/* The decimal digits, most significant first, without leading zeros; returns the count. */
static int whole_write_digits(const WholeNumber* whole, orv_u8* out) {
  int written = 0;
  orv_u32 top = whole->limbs[whole->count - 1];
  orv_u8 top_digits[WHOLE_BASE_DIGITS];
  int top_count = 0;
  int i;
  for (; top != 0; top /= 10) top_digits[top_count++] = (orv_u8)(top % 10);
  while (top_count > 0) out[written++] = top_digits[--top_count];
  for (i = whole->count - 2; i >= 0; --i) {
    orv_u32 limb = whole->limbs[i];
    int place;
    for (place = WHOLE_BASE_DIGITS - 1; place >= 0; --place) {
      out[written + place] = (orv_u8)(limb % 10);
      limb /= 10;
    }
    written += WHOLE_BASE_DIGITS;
  }
  return written;
}

static void drop_trailing_zeros(DecimalDigits* value) {
  while (value->count > 1 && value->digits[value->count - 1] == 0) {
    --value->count;
    ++value->exponent;
  }
}

/* Keeps the first places digits of the expansion, plus one when the next digit is 5 or
   more; a carry out of all nines gives "1" one place higher. */
static void keep_rounded(DecimalDigits* value, const orv_u8* expansion, int length, int places) {
  int i;
  value->count = places;
  value->exponent += length - places;
  for (i = 0; i < places; ++i) value->digits[i] = expansion[i];
  if (expansion[places] < 5) return;
  i = places - 1;
  while (i >= 0 && value->digits[i] == 9) value->digits[i--] = 0;
  if (i >= 0) {
    ++value->digits[i];
  } else {
    value->digits[0] = 1;
    value->count = 1;
    value->exponent += places;
  }
}

DecimalDigits decimal_digits(Single value) {
  DecimalDigits result;
  orv_u32 bits = single_bits(value);
  int biased_exponent = (int)((bits >> 23) & 0xFFu);
  orv_u32 significand = bits & 0x007FFFFFUL;
  int exponent = -149;
  WholeNumber whole;
  orv_u8 expansion[EXPANSION_CAPACITY];
  int length;
  int trailing;
  int i;
  result.negative = false;
  result.count = 1;
  for (i = 0; i < DECIMAL_MAX_DIGITS; ++i) result.digits[i] = 0;
  result.exponent = 0;
  if (significand == 0 && biased_exponent == 0) return result;
  result.negative = (bits & 0x80000000UL) != 0;
  if (biased_exponent != 0) {
    significand |= 0x00800000UL;
    exponent = biased_exponent - 150;
  }
  trailing = trailing_zeros(significand);
  significand >>= trailing;
  exponent += trailing;

  /* A whole number below 2^32, as every count and size is, gives its digits straight. */
  if (exponent >= 0 && exponent < 32 && (significand << exponent) >> exponent == significand) {
    orv_u32 number = significand << exponent;
    orv_u8 reversed[10];
    length = 0;
    for (; number != 0; number /= 10) reversed[length++] = (orv_u8)(number % 10);
    result.count = length;
    for (i = 0; i < length; ++i) result.digits[i] = reversed[length - 1 - i];
    drop_trailing_zeros(&result);
    return result;
  }

  whole_set(&whole, significand);
  if (exponent > 0) {
    whole_multiply_by_power(&whole, 2UL, TWO_TO_18, 18, exponent);
  } else {
    whole_multiply_by_power(&whole, 5UL, FIVE_TO_8, 8, -exponent);
    result.exponent = exponent;
  }
  length = whole_write_digits(&whole, expansion);
  if (length <= DECIMAL_MAX_DIGITS) {
    result.count = length;
    for (i = 0; i < length; ++i) result.digits[i] = expansion[i];
  } else {
    keep_rounded(&result, expansion, length, DECIMAL_MAX_DIGITS);
  }
  drop_trailing_zeros(&result);
  return result;
}

orv_bool decimal_is_zero(const DecimalDigits* value) {
  return value->digits[0] == 0;
}

void round_to_significant(DecimalDigits* value, int places) {
  orv_u8 digits[DECIMAL_MAX_DIGITS];
  int i;
  if (places < 0 || value->count <= places) return;
  if (places == 0) {
    orv_bool up = value->digits[0] >= 5;
    value->exponent = up ? leading_place(value) : 0;
    value->digits[0] = (orv_u8)(up ? 1 : 0);
    value->count = 1;
    return;
  }
  for (i = 0; i < value->count; ++i) digits[i] = value->digits[i];
  keep_rounded(value, digits, value->count, places);
  drop_trailing_zeros(value);
}

int digit_at_place(const DecimalDigits* value, int place) {
  int index = leading_place(value) - 1 - place;
  return index >= 0 && index < value->count ? value->digits[index] : 0;
}

int leading_place(const DecimalDigits* value) {
  return value->count + value->exponent;
}

ORV_END
