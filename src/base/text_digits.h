#ifndef ORV_BASE_TEXT_DIGITS_H
#define ORV_BASE_TEXT_DIGITS_H

#include "base/text.h"

ORV_BEGIN

/* Appends the value in decimal, with zeros in front up to min_digits digits. */
void append_decimal(Text* text, unsigned value, int min_digits);

/* Appends the low digits * 4 bits of the value as upper-case hexadecimal digits. */
void append_hex(Text* text, unsigned value, int digits);

/* The upper-case hexadecimal digit of the low four bits of the value. */
char hex_digit(unsigned value);

ORV_END

#endif
