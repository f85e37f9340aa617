/*
 * Writes unsigned numbers into a Text digit by digit through text_append_char, so digits beyond
 * the capacity are dropped.
 */
#include "base/text_digits.h"

ORV_BEGIN

void append_decimal(Text* text, unsigned value, int min_digits) {
  char digits[10];
  int count = 0;
  int i;
  /* The body runs once even for 0, giving one digit; digits come lowest first and are appended in
     reverse. */
  do {
    digits[count++] = (char)('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (i = count; i < min_digits; ++i) text_append_char(text, '0');
  while (count > 0) text_append_char(text, digits[--count]);
}

void append_hex(Text* text, unsigned value, int digits) {
  int shift;
  for (shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    text_append_char(text, hex_digit(value >> shift));
  }
}

char hex_digit(unsigned value) {
  return "0123456789ABCDEF"[value & 15];
}

ORV_END
