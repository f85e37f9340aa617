#include "support/number_forms_model.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace orv::model {

namespace {

using Binary = std::vector<std::uint32_t>;  // little-endian 32-bit words

void multiply(Binary& number, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& word : number) {
    const std::uint64_t product = std::uint64_t{word} * factor + carry;
    word = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) number.push_back(static_cast<std::uint32_t>(carry));
}

bool is_zero(const Binary& number) {
  return std::all_of(number.begin(), number.end(), [](std::uint32_t w) { return w == 0; });
}

// The decimal digits of a binary whole number, by repeated division by 10^9, nine digits a
// division, least significant first, then reversed.
std::string to_decimal(Binary number) {
  std::string reversed;
  while (!is_zero(number)) {
    while (number.back() == 0) number.pop_back();
    std::uint64_t remainder = 0;
    for (auto word = number.rbegin(); word != number.rend(); ++word) {
      const std::uint64_t current = (remainder << 32) | *word;
      *word = static_cast<std::uint32_t>(current / 1'000'000'000u);
      remainder = current % 1'000'000'000u;
    }
    for (int i = 0; i < 9; ++i, remainder /= 10)
      reversed += static_cast<char>('0' + remainder % 10);
  }
  std::string digits(reversed.rbegin(), reversed.rend());
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  return digits.empty() ? "0" : digits;
}

Decimal normalized(std::string digits, int exponent) {
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return Decimal{};
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return Decimal{digits, exponent};
}

// Adds one to a digit string, growing it on a carry out of the first digit.
std::string increment(std::string digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return digits;
    }
    *digit = '0';
  }
  return std::string("1") + digits;
}

std::string sign_text(const Value& value, bool space_for_positive) {
  if (value.negative) return "-";
  return space_for_positive ? " " : "";
}

std::string exponent_text(int exponent) {
  const std::string digits = std::to_string(std::abs(exponent));
  return std::string("E") + (exponent < 0 ? '-' : '+') + (digits.size() < 2 ? "0" : "") + digits;
}

std::string padded(std::string digits, std::size_t length) {
  if (digits.size() < length) digits.append(length - digits.size(), '0');
  return digits;
}

struct Field {
  std::size_t start = std::string::npos;
  std::size_t length = 0;
  int integer_places = 0;
  int fraction_places = 0;
  bool point = false;
  bool grouping = false;
};

Field parse_field(const std::string& text) {
  Field field;
  for (std::size_t i = 0; i < text.size() && field.start == std::string::npos; ++i) {
    if (text[i] == '#' || (text.compare(i, 2, ".#") == 0)) field.start = i;
  }
  if (field.start == std::string::npos) return field;
  std::size_t i = field.start;
  for (; i < text.size() && (text[i] == '#' || (text[i] == ',' && i > field.start)); ++i) {
    ++field.integer_places;
    field.grouping = field.grouping || text[i] == ',';
  }
  if (text.compare(i, 2, ".#") == 0) {
    field.point = true;
    for (++i; i < text.size() && text[i] == '#'; ++i) ++field.fraction_places;
  }
  field.length = i - field.start;
  return field;
}

// The magnitude rounded half up at the field's last place, as a whole number of those
// places.
std::string scaled_whole(const Decimal& value, int fraction_places) {
  const int exponent = value.exponent + fraction_places;
  if (exponent >= 0) return value.digits + std::string(static_cast<std::size_t>(exponent), '0');
  const int whole_digits = static_cast<int>(value.digits.size()) + exponent;
  if (whole_digits < 0) return "0";
  std::string whole =
      whole_digits == 0 ? "0" : value.digits.substr(0, static_cast<std::size_t>(whole_digits));
  if (value.digits[static_cast<std::size_t>(whole_digits)] >= '5') whole = increment(whole);
  return whole;
}

std::string grouped(const std::string& digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string field_exponent_form(const Field& field, const Decimal& shown, const Value& value) {
  int before_point = std::max(field.integer_places - 1, 0);
  if (before_point + field.fraction_places == 0) before_point = 1;
  const Decimal mantissa = round_significant(shown, before_point + field.fraction_places);
  const std::string digits =
      padded(mantissa.digits, static_cast<std::size_t>(before_point + field.fraction_places));
  std::string text = std::string("%") + sign_text(value, true) +
                     digits.substr(0, static_cast<std::size_t>(before_point));
  if (field.point) text += std::string(".") + digits.substr(static_cast<std::size_t>(before_point));
  const int leading = static_cast<int>(mantissa.digits.size()) + mantissa.exponent;
  return text + exponent_text(leading - before_point);
}

std::string field_form(const Field& field, const Value& value) {
  const std::size_t fraction = static_cast<std::size_t>(field.fraction_places);
  std::string whole = scaled_whole(value.sixteen, field.fraction_places);
  if (whole.size() <= fraction) whole.insert(0, fraction + 1 - whole.size(), '0');
  std::string integer_digits = whole.substr(0, whole.size() - fraction);
  const std::string fraction_digits = whole.substr(whole.size() - fraction);
  integer_digits.erase(0, std::min(integer_digits.find_first_not_of('0'), integer_digits.size()));
  const std::string integer_text = field.grouping ? grouped(integer_digits) : integer_digits;
  const int needed = static_cast<int>(integer_text.size()) + (value.negative ? 1 : 0);
  const std::string point_text = field.point ? std::string(".") + fraction_digits : "";
  if (needed - field.integer_places > 4) {
    return field_exponent_form(field, normalized(whole, -field.fraction_places), value);
  }
  if (needed > field.integer_places)
    return std::string("%") + sign_text(value, false) + integer_text + point_text;
  const int pad = field.integer_places - needed;
  const bool zero_in_front = integer_digits.empty() && pad > 0;
  return std::string(static_cast<std::size_t>(pad - (zero_in_front ? 1 : 0)), ' ') +
         sign_text(value, false) + (zero_in_front ? "0" : "") + integer_text + point_text;
}

}  // namespace

Decimal exact_decimal(std::uint32_t bits) {
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  const std::uint32_t significand = biased == 0 ? fraction : fraction | 0x800000;
  const int binary_exponent = biased == 0 ? -149 : biased - 150;
  Binary number{significand};
  if (binary_exponent >= 0) {
    int twos = binary_exponent;
    for (; twos >= 31; twos -= 31) multiply(number, 1u << 31);
    multiply(number, 1u << twos);
    return normalized(to_decimal(number), 0);
  }
  constexpr std::uint32_t FIVE_TO_13 = 1220703125;
  int fives = -binary_exponent;
  for (; fives >= 13; fives -= 13) multiply(number, FIVE_TO_13);
  for (; fives > 0; --fives) multiply(number, 5);
  return normalized(to_decimal(number), binary_exponent);
}

Decimal round_significant(Decimal value, int places) {
  const int length = static_cast<int>(value.digits.size());
  if (length <= places) return value;
  const bool up = value.digits[static_cast<std::size_t>(places)] >= '5';
  std::string kept = value.digits.substr(0, static_cast<std::size_t>(places));
  if (up) kept = increment(kept);
  return normalized(kept.empty() ? "0" : kept, value.exponent + length - places);
}

std::string plain_form(const Value& value) {
  const Decimal digits = round_significant(value.sixteen, 7);
  const int n = static_cast<int>(digits.digits.size());
  const int k = digits.exponent;
  const std::string sign = sign_text(value, true);
  if (std::abs(k) <= 7 && n + k <= 7) {
    if (k >= 0) return sign + digits.digits + std::string(static_cast<std::size_t>(k), '0');
    if (n + k >= 1) {
      return sign + digits.digits.substr(0, static_cast<std::size_t>(n + k)) + "." +
             digits.digits.substr(static_cast<std::size_t>(n + k));
    }
    return sign + "." + std::string(static_cast<std::size_t>(-(n + k)), '0') + digits.digits;
  }
  std::string mantissa = digits.digits.substr(0, 1);
  if (n > 1) mantissa += std::string(".") + digits.digits.substr(1);
  return sign + mantissa + exponent_text(k + n - 1);
}

Value value_of(std::uint32_t bits) {
  const bool negative = (bits & 0x80000000u) != 0 && (bits & 0x7FFFFFFFu) != 0;
  return Value{negative, round_significant(exact_decimal(bits), 16)};
}

std::string template_form(const std::string& template_text, const Value& value) {
  const Field field = parse_field(template_text);
  if (field.start == std::string::npos) return "<no field>";
  return template_text.substr(0, field.start) + field_form(field, value) +
         template_text.substr(field.start + field.length);
}

}  // namespace orv::model
