#ifndef ORV_BASE_DECIMAL_DIGITS_H
#define ORV_BASE_DECIMAL_DIGITS_H

#include "base/single.h"

ORV_BEGIN

/* The decimal digits of a finite value, the common ground of the text forms: a sign, and a
   digit string D of 1 to 16 digits without trailing zeros ("0" for zero) with an exponent,
   so that the magnitude is D * 10^exponent, D read as a whole number. */
#define DECIMAL_MAX_DIGITS 16

typedef struct DecimalDigits {
  orv_bool negative; /* a negative zero counts as zero, which is not negative */
  int count;
  orv_u8 digits[DECIMAL_MAX_DIGITS]; /* most significant first, each 0 to 9 */
  int exponent;
} DecimalDigits;

/* The exact decimal expansion of a finite single, rounded half up to 16 significant
   digits. */
DecimalDigits decimal_digits(Single value);

orv_bool decimal_is_zero(const DecimalDigits* value);

/* Rounds D half up (away from zero) to the given number of significant digits; with 0 the
   result is one unit of the place above the first digit when that digit is 5 or more, else
   zero. Fewer digits than asked, or a negative count, leave the value as it is. */
void round_to_significant(DecimalDigits* value, int places);

/* The digit of the value at the place 10^place (0 outside D). */
int digit_at_place(const DecimalDigits* value, int place);

/* The place of the digit just above the value's first digit: the magnitude is below
   10^leading_place and, unless zero, at least 10^(leading_place - 1). */
int leading_place(const DecimalDigits* value);

ORV_END

#endif
