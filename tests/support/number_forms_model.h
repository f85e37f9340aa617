#pragma once

#include <cstdint>
#include <string>

// A slow, plainly written model of the number forms, kept apart from the production code so
// that the two can be compared: exact binary-to-decimal expansion on a vector big integer,
// rounding done on digit strings, fields built from the value scaled to a whole number.
// Takes finite singles only (as bit patterns).
namespace orv::model {

// A magnitude as digits * 10^exponent: digits without leading or trailing zeros, "0" for zero.
struct Decimal {
  std::string digits = "0";
  int exponent = 0;
};

// Every digit of the single's magnitude.
Decimal exact_decimal(std::uint32_t bits);

// Half up to the given number of significant digits (0: one unit above the first digit or
// zero).
Decimal round_significant(Decimal value, int places);

// A single as the forms see it: its sign and its digits rounded half up to 16 places.
struct Value {
  bool negative = false;
  Decimal sixteen;
};
Value value_of(std::uint32_t bits);

std::string plain_form(const Value& value);
std::string template_form(const std::string& template_text, const Value& value);

}  // namespace orv::model
