#include "base/text_digits.h"

#include "base/hex_digit.h"

namespace orv {

Text& append_decimal(Text& text, unsigned value, int min_digits) {
  char digits[10] = {};
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = count; i < min_digits; ++i) text.append('0');
  while (count > 0) text.append(digits[--count]);
  return text;
}

Text& append_hex(Text& text, unsigned value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text.append(hex_digit(value >> shift));
  return text;
}

}  // namespace orv
