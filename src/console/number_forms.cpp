/*
 * Turns numbers into text, either in a free form or shaped by a template with one numeric field.
 * Free-form values are rounded to seven significant digits and then take the fixed or the exponent
 * form. For a template, find_field measures the field, field_text rounds the value and lays it
 * out, and format_using puts the surrounding text back. 16-bit integers go through the
 * single-precision versions.
 */
#include "console/number_forms.h"

#include "base/decimal_digits.h"
#include "console/fatal.h"

namespace orv {

namespace {

constexpr int PLAIN_DIGITS = 7;
constexpr int FIXED_FORM_LIMIT = 7;  // digits before, and places after, the point
constexpr int FIELD_PLACES_LIMIT = 25;
// A number this many places wider than its field is still written out in full after '%'; one place
// more switches to the exponent form.
constexpr int MOST_OVERFLOW_IN_FULL = 4;

bool is_finite(Single value) {
  return (value.bits & 0x7F800000u) != 0x7F800000u;
}

// What stands for a value that has no digits: an infinity or a NaN, which the report's
// arithmetic never makes.
Text non_finite_text(Single value) {
  if ((value.bits & 0x007FFFFFu) != 0) return " NAN";
  return (value.bits & 0x80000000u) != 0 ? "-INF" : " INF";
}

char digit_char(int digit) {
  return static_cast<char>('0' + digit);
}

char sign_char(const DecimalDigits& value) {
  return value.negative ? '-' : ' ';
}

// "E", the exponent's sign and two digits: no single's exponent has three.
void append_exponent(Text& text, int exponent) {
  text.append('E').append(exponent < 0 ? '-' : '+');
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text.append(digit_char(magnitude / 10)).append(digit_char(magnitude % 10));
}

// Indexes past the stored digits give 0, so callers may ask for more places than the value holds.
void append_digits(Text& text, const DecimalDigits& value, int first, int count) {
  for (int i = first; i < first + count; ++i) {
    text.append(digit_char(i < value.count ? value.digits[i] : 0));
  }
}

Text plain_fixed(const DecimalDigits& value) {
  Text text;
  text.append(sign_char(value));
  // No zero goes before the point: 0.05 has leading place -1 and gives a sign place, '.', one zero
  // and 5.
  const int before_point = leading_place(value);
  if (before_point <= 0) {
    text.append('.').append(Text::repeated('0', -before_point));
    append_digits(text, value, 0, value.count);
    return text;
  }
  append_digits(text, value, 0, before_point);
  if (value.exponent < 0) {
    text.append('.');
    append_digits(text, value, before_point, -value.exponent);
  }
  return text;
}

Text plain_exponent(const DecimalDigits& value) {
  Text text;
  text.append(sign_char(value));
  append_digits(text, value, 0, 1);
  if (value.count > 1) {
    text.append('.');
    append_digits(text, value, 1, value.count - 1);
  }
  append_exponent(text, leading_place(value) - 1);
  return text;
}

// The one numeric field of a template: where it stands and its shape.
struct NumberField {
  int start = 0;
  int length = 0;
  int integer_places = 0;   // '#' and ',' before the point
  int fraction_places = 0;  // '#' after the point
  bool has_point = false;
  bool grouping = false;
};

bool starts_fraction(const Text& text, int at) {
  return at + 1 < text.length() && text[at] == '.' && text[at + 1] == '#';
}

// The field starts at the first '#', or at a '.' with a '#' right after it. In "T: ##,###.##" it
// starts at 3, with six integer places (the comma counts), two fraction places and length 9. A '.'
// without a '#' after it stays literal text, as does everything behind the field. A template
// without a field, or with one of 25 or more characters, is fatal.
NumberField find_field(const Text& template_text) {
  NumberField field;
  for (; field.start < template_text.length(); ++field.start) {
    const char c = template_text[field.start];
    if (c == '#' || (c == '.' && starts_fraction(template_text, field.start))) break;
  }
  if (field.start == template_text.length()) raise_fatal(FatalError::illegal_function_call);
  int at = field.start;
  while (at < template_text.length() &&
         (template_text[at] == '#' || (template_text[at] == ',' && at > field.start))) {
    if (template_text[at] == ',') field.grouping = true;
    ++field.integer_places;
    ++at;
  }
  if (starts_fraction(template_text, at)) {
    field.has_point = true;
    for (++at; at < template_text.length() && template_text[at] == '#'; ++at) {
      ++field.fraction_places;
    }
  }
  field.length = at - field.start;
  if (field.length >= FIELD_PLACES_LIMIT) raise_fatal(FatalError::illegal_function_call);
  return field;
}

void append_fraction(Text& text, const NumberField& field, const DecimalDigits& value) {
  if (!field.has_point) return;
  text.append('.');
  for (int place = -1; place >= -field.fraction_places; --place) {
    text.append(digit_char(digit_at_place(value, place)));
  }
}

// A value far too wide for its field: a sign place and a mantissa shaped to the field
// (one digit place fewer before the point), times a power of ten.
Text field_exponent_form(const NumberField& field, DecimalDigits value) {
  int integer_digits = field.integer_places > 0 ? field.integer_places - 1 : 0;
  // A lone '#' would leave no digit to show, so it gets one: 1234567 becomes "% 1E+06".
  if (integer_digits + field.fraction_places == 0) integer_digits = 1;
  round_to_significant(value, integer_digits + field.fraction_places);
  Text text = "%";
  text.append(sign_char(value));
  append_digits(text, value, 0, integer_digits);
  if (field.has_point) {
    text.append('.');
    append_digits(text, value, integer_digits, field.fraction_places);
  }
  append_exponent(text, leading_place(value) - integer_digits);
  return text;
}

Text field_text(const NumberField& field, DecimalDigits value) {
  // Rounds at the last fraction place before the digits are counted, because a carry can widen the
  // number: 9.99 in "#.#" becomes 10.0, needs two places where there is one, and prints as
  // "%10.0".
  round_to_significant(value, leading_place(value) + field.fraction_places);
  const int digits = !value.is_zero() && leading_place(value) > 0 ? leading_place(value) : 0;
  int needed = digits + (value.negative ? 1 : 0);
  // Commas take up places as well, two of them for 1234567.
  if (field.grouping && digits > 0) needed += (digits - 1) / 3;
  const int excess = needed - field.integer_places;
  if (excess > MOST_OVERFLOW_IN_FULL) return field_exponent_form(field, value);

  Text text;
  if (excess > 0) text.append('%');
  const int pad = excess > 0 ? 0 : -excess;
  // A zero before the point appears only where a place is spare: 0.5 gives " 0.50" in "##.##" but
  // ".50" in ".##".
  const bool leading_zero = digits == 0 && pad > 0;
  text.append(Text::repeated(' ', leading_zero ? pad - 1 : pad));
  if (value.negative) text.append('-');
  if (leading_zero) text.append('0');
  for (int place = digits - 1; place >= 0; --place) {
    text.append(digit_char(digit_at_place(value, place)));
    if (field.grouping && place > 0 && place % 3 == 0) text.append(',');
  }
  append_fraction(text, field, value);
  return text;
}

}  // namespace

Text format_number(std::int16_t value) {
  return format_number(single_from_integer(value));
}

Text format_number(Single value) {
  if (!is_finite(value)) return non_finite_text(value);
  DecimalDigits digits = decimal_digits(value);
  round_to_significant(digits, PLAIN_DIGITS);
  // 1234567 still takes the fixed form; 10000000 has leading place 8 and goes to the exponent
  // form.
  const bool fixed = digits.exponent <= FIXED_FORM_LIMIT && digits.exponent >= -FIXED_FORM_LIMIT &&
                     leading_place(digits) <= FIXED_FORM_LIMIT;
  return fixed ? plain_fixed(digits) : plain_exponent(digits);
}

Text format_using(const Text& template_text, std::int16_t value) {
  return format_using(template_text, single_from_integer(value));
}

Text format_using(const Text& template_text, Single value) {
  const NumberField field = find_field(template_text);
  Text text = template_text.slice(0, field.start);
  if (is_finite(value)) {
    text.append(field_text(field, decimal_digits(value)));
  } else {
    text.append('%').append(non_finite_text(value));
  }
  // The count may run past the end because slice clips it.
  return text.append(template_text.slice(field.start + field.length, template_text.length()));
}

}  // namespace orv
