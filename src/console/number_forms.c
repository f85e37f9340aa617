/*
 * Turns integers and singles into text, either plain or set into the one field of a template. Both
 * routes divert infinities and NaNs first, then take the value's decimal digits and round them
 * before choosing a layout, because rounding can add a digit before the point. The plain route
 * picks fixed or exponent form; the template route finds the field, fills it and copies the text
 * around it unchanged.
 */
#include "console/number_forms.h"

#include "base/decimal_digits.h"
#include "console/fatal.h"

ORV_BEGIN

#define PLAIN_DIGITS 7
#define FIXED_FORM_LIMIT 7 /* digits before, and places after, the point */
#define FIELD_PLACES_LIMIT 25
#define MOST_OVERFLOW_IN_FULL 4

static orv_bool is_finite(Single value) {
  /* All exponent bits set marks an infinity or a NaN. */
  return (single_bits(value) & 0x7F800000UL) != 0x7F800000UL;
}

/* What stands for a value that has no digits: an infinity or a NaN, which the report's
   arithmetic never makes. */
static Text non_finite_text(Single value) {
  if ((single_bits(value) & 0x007FFFFFUL) != 0) return text_of(" NAN");
  return text_of((single_bits(value) & 0x80000000UL) != 0 ? "-INF" : " INF");
}

static int digit_char(int digit) {
  return '0' + digit;
}

static int sign_char(const DecimalDigits* value) {
  return value->negative ? '-' : ' ';
}

static void append_repeated(Text* text, int c, int count) {
  Text run;
  run = text_repeated(c, count);
  text_append(text, &run);
}

/* "E", the exponent's sign and two digits: no single's exponent has three. */
static void append_exponent(Text* text, int exponent) {
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text_append_char(text, 'E');
  text_append_char(text, exponent < 0 ? '-' : '+');
  text_append_char(text, digit_char(magnitude / 10));
  text_append_char(text, digit_char(magnitude % 10));
}

/* Indexes past the stored digits give 0, which supplies a whole number's trailing zeros: digits 12
   with exponent 2 are written as 1200. */
static void append_digits(Text* text, const DecimalDigits* value, int first, int count) {
  int i;
  for (i = first; i < first + count; ++i) {
    text_append_char(text, digit_char(i < value->count ? (int)value->digits[i] : 0));
  }
}

static Text plain_fixed(const DecimalDigits* value) {
  const int before_point = leading_place(value);
  Text text;
  text = text_repeated(sign_char(value), 1);
  /* Nothing stands before the point: digit 5 with exponent -2 has leading place -1, so one zero
     follows the point, giving " .05". */
  if (before_point <= 0) {
    text_append_char(&text, '.');
    append_repeated(&text, '0', -before_point);
    append_digits(&text, value, 0, value->count);
    return text;
  }
  append_digits(&text, value, 0, before_point);
  if (value->exponent < 0) {
    text_append_char(&text, '.');
    append_digits(&text, value, before_point, -value->exponent);
  }
  return text;
}

static Text plain_exponent(const DecimalDigits* value) {
  Text text;
  text = text_repeated(sign_char(value), 1);
  append_digits(&text, value, 0, 1);
  if (value->count > 1) {
    text_append_char(&text, '.');
    append_digits(&text, value, 1, value->count - 1);
  }
  /* One digit stands before the point, so the power is one less than the leading place. */
  append_exponent(&text, leading_place(value) - 1);
  return text;
}

/* The one numeric field of a template: where it stands and its shape. */
typedef struct NumberField {
  int start;
  int length;
  int integer_places;  /* '#' and ',' before the point */
  int fraction_places; /* '#' after the point */
  orv_bool has_point;
  orv_bool grouping;
} NumberField;

static orv_bool starts_fraction(const Text* text, int at) {
  return at + 1 < (int)text->length && text->chars[at] == '.' && text->chars[at + 1] == '#';
}

static NumberField find_field(const Text* template_text) {
  const int length = (int)template_text->length;
  const char* chars = template_text->chars;
  NumberField field;
  int at;
  field.integer_places = 0;
  field.fraction_places = 0;
  field.has_point = false;
  field.grouping = false;
  for (field.start = 0; field.start < length; ++field.start) {
    const char c = chars[field.start];
    /* A point opens the field only when a '#' follows it, and commas before the first '#' remain
       ordinary text. */
    if (c == '#' || (c == '.' && starts_fraction(template_text, field.start))) break;
  }
  if (field.start == length) raise_fatal(FATAL_ILLEGAL_FUNCTION_CALL);
  at = field.start;
  /* Each comma is also a place the number may fill, so "##,###,###" has ten integer places. */
  while (at < length && (chars[at] == '#' || (chars[at] == ',' && at > field.start))) {
    if (chars[at] == ',') field.grouping = true;
    ++field.integer_places;
    ++at;
  }
  if (starts_fraction(template_text, at)) {
    field.has_point = true;
    for (++at; at < length && chars[at] == '#'; ++at) ++field.fraction_places;
  }
  field.length = at - field.start;
  /* The length includes the commas and the point, so 24 is the longest accepted. */
  if (field.length >= FIELD_PLACES_LIMIT) raise_fatal(FATAL_ILLEGAL_FUNCTION_CALL);
  return field;
}

static void append_fraction(Text* text, const NumberField* field, const DecimalDigits* value) {
  int place;
  if (!field->has_point) return;
  text_append_char(text, '.');
  for (place = -1; place >= -field->fraction_places; --place) {
    text_append_char(text, digit_char(digit_at_place(value, place)));
  }
}

/* A value far too wide for its field: a sign place and a mantissa shaped to the field (one
   digit place fewer before the point), times a power of ten. */
static Text field_exponent_form(const NumberField* field, const DecimalDigits* digits) {
  DecimalDigits value;
  int integer_digits = field->integer_places > 0 ? field->integer_places - 1 : 0;
  Text text;
  /* A lone "#" would leave the mantissa no digits, so it keeps one: 123456 becomes "% 1E+05". */
  if (integer_digits + field->fraction_places == 0) integer_digits = 1;
  value = *digits;
  round_to_significant(&value, integer_digits + field->fraction_places);
  text = text_of("%");
  text_append_char(&text, sign_char(&value));
  append_digits(&text, &value, 0, integer_digits);
  if (field->has_point) {
    text_append_char(&text, '.');
    append_digits(&text, &value, integer_digits, field->fraction_places);
  }
  /* The mantissa has integer_digits digits before its point, so the power drops by that many:
     12345678 in "###" becomes "% 12E+06". */
  append_exponent(&text, leading_place(&value) - integer_digits);
  return text;
}

static Text field_text(const NumberField* field, const DecimalDigits* digits) {
  DecimalDigits value;
  int whole_digits;
  int needed;
  int excess;
  int pad;
  orv_bool leading_zero;
  int place;
  Text text;
  value = *digits;
  /* Converts places after the point into significant digits: 12.346 with two places keeps 2 + 2
     digits, 12.35. For small values the count can be zero or negative. */
  round_to_significant(&value, leading_place(&value) + field->fraction_places);
  /* Counted after rounding, which can carry: 9.96 with one place becomes 10.0 and needs two whole
     digits. */
  whole_digits = !decimal_is_zero(&value) && leading_place(&value) > 0 ? leading_place(&value) : 0;
  needed = whole_digits + (value.negative ? 1 : 0);
  /* Commas take room too: 1234567 needs 7 + 2 places. */
  if (field->grouping && whole_digits > 0) needed += (whole_digits - 1) / 3;
  excess = needed - field->integer_places;
  /* Up to four places too many are still written in full after a '%': 123456 in "##" gives
     "%123456". */
  if (excess > MOST_OVERFLOW_IN_FULL) return field_exponent_form(field, &value);

  text = text_of(excess > 0 ? "%" : "");
  pad = excess > 0 ? 0 : -excess;
  /* The zero before the point is written only if a spare place remains: .5 in "##.##" gives "
     0.50", but -.5 in "#.#" gives "-.5", as the minus takes the only place. */
  leading_zero = whole_digits == 0 && pad > 0;
  append_repeated(&text, ' ', leading_zero ? pad - 1 : pad);
  if (value.negative) text_append_char(&text, '-');
  if (leading_zero) text_append_char(&text, '0');
  for (place = whole_digits - 1; place >= 0; --place) {
    text_append_char(&text, digit_char(digit_at_place(&value, place)));
    if (field->grouping && place > 0 && place % 3 == 0) text_append_char(&text, ',');
  }
  append_fraction(&text, field, &value);
  return text;
}

Text format_integer(int value) {
  /* A single holds every 16-bit integer exactly, so the conversion loses nothing. */
  return format_single(single_from_integer(value));
}

Text format_single(Single value) {
  DecimalDigits digits;
  if (!is_finite(value)) return non_finite_text(value);
  digits = decimal_digits(value);
  round_to_significant(&digits, PLAIN_DIGITS);
  /* The exponent belongs to the last digit, so many digits can force exponent form on a modest
     value: .001234568 has exponent -9 and becomes " 1.234568E-03". The leading place test catches
     large values, as 12345678 rounds to 1234568 with exponent 1 and leading place 8. */
  if (digits.exponent <= FIXED_FORM_LIMIT && digits.exponent >= -FIXED_FORM_LIMIT &&
      leading_place(&digits) <= FIXED_FORM_LIMIT) {
    return plain_fixed(&digits);
  }
  return plain_exponent(&digits);
}

Text format_using_integer(const Text* template_text, int value) {
  return format_using_single(template_text, single_from_integer(value));
}

Text format_using_single(const Text* template_text, Single value) {
  const NumberField field = find_field(template_text);
  Text text;
  Text part;
  text = text_slice(template_text, 0, field.start);
  if (is_finite(value)) {
    DecimalDigits digits;
    digits = decimal_digits(value);
    part = field_text(&field, &digits);
  } else {
    part = non_finite_text(value);
    /* The '%' goes in before the part is appended, giving "% INF" whatever the field's width. */
    text_append_char(&text, '%');
  }
  text_append(&text, &part);
  /* The last argument is an end position, not a count. */
  part = text_slice(template_text, field.start + field.length, (int)template_text->length);
  text_append(&text, &part);
  return text;
}

ORV_END
