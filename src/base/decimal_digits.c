#include "base/decimal_digits.h"

#include <bit>

namespace orv {

namespace {

// A non-negative whole number in base 10000, least significant limb first. A single is
// M * 2^E with M below 2^24 and E from -149 to 104; for E < 0 it is M * 5^-E / 10^-E,
// so M * 5^149 (112 digits) is the largest whole number needed. Base 10000 keeps every
// limb product and carry within 32 bits, so no 64-bit division is needed.
class WholeNumber {
 public:
  static constexpr std::uint32_t BASE = 10000;
  static constexpr int BASE_DIGITS = 4;
  static constexpr int MAX_LIMBS = 29;
  // Largest factors with limb * factor + carry below 2^32 for every limb.
  static constexpr std::uint32_t TWO_TO_18 = 1u << 18;
  static constexpr std::uint32_t FIVE_TO_8 = 390625;

  explicit WholeNumber(std::uint32_t value) {
    while (value != 0) {
      limbs_[count_++] = value % BASE;
      value /= BASE;
    }
  }

  void multiply(std::uint32_t factor) {
    std::uint32_t carry = 0;
    for (int i = 0; i < count_; ++i) {
      const std::uint32_t product = limbs_[i] * factor + carry;
      limbs_[i] = product % BASE;
      carry = product / BASE;
    }
    while (carry != 0) {
      limbs_[count_++] = carry % BASE;
      carry /= BASE;
    }
  }

  void multiply_by_power(std::uint32_t base, std::uint32_t largest_power, int power_exponent,
                         int exponent) {
    for (; exponent >= power_exponent; exponent -= power_exponent) multiply(largest_power);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= base;
    if (rest != 1) multiply(rest);
  }

  // The decimal digits, most significant first, without leading zeros; returns the count.
  int write_digits(std::uint8_t* out) const {
    int written = 0;
    std::uint32_t top = limbs_[count_ - 1];
    std::uint8_t top_digits[BASE_DIGITS];
    int top_count = 0;
    for (; top != 0; top /= 10) top_digits[top_count++] = static_cast<std::uint8_t>(top % 10);
    while (top_count > 0) out[written++] = top_digits[--top_count];
    for (int i = count_ - 2; i >= 0; --i) {
      std::uint32_t limb = limbs_[i];
      for (int place = BASE_DIGITS - 1; place >= 0; --place) {
        out[written + place] = static_cast<std::uint8_t>(limb % 10);
        limb /= 10;
      }
      written += BASE_DIGITS;
    }
    return written;
  }

 private:
  std::uint32_t limbs_[MAX_LIMBS] = {};
  int count_ = 0;
};

constexpr int EXPANSION_CAPACITY = WholeNumber::MAX_LIMBS * WholeNumber::BASE_DIGITS;

void drop_trailing_zeros(DecimalDigits& value) {
  while (value.count > 1 && value.digits[value.count - 1] == 0) {
    --value.count;
    ++value.exponent;
  }
}

// Keeps the first places digits of the expansion, plus one when the next digit is 5 or
// more; a carry out of all nines gives "1" one place higher.
void keep_rounded(DecimalDigits& value, const std::uint8_t* expansion, int length, int places) {
  value.count = places;
  value.exponent += length - places;
  for (int i = 0; i < places; ++i) value.digits[i] = expansion[i];
  if (expansion[places] < 5) return;
  int i = places - 1;
  while (i >= 0 && value.digits[i] == 9) value.digits[i--] = 0;
  if (i >= 0) {
    ++value.digits[i];
  } else {
    value.digits[0] = 1;
    value.count = 1;
    value.exponent += places;
  }
}

}  // namespace

DecimalDigits decimal_digits(Single value) {
  DecimalDigits result;
  const int biased_exponent = static_cast<int>((value.bits >> 23) & 0xFFu);
  std::uint32_t significand = value.bits & 0x007FFFFFu;
  if (significand == 0 && biased_exponent == 0) return result;
  result.negative = (value.bits & 0x80000000u) != 0;
  int exponent = -149;
  if (biased_exponent != 0) {
    significand |= 0x00800000u;
    exponent = biased_exponent - 150;
  }
  const int trailing = std::countr_zero(significand);
  significand >>= trailing;
  exponent += trailing;

  // A whole number below 2^32, as every count and size is, gives its digits straight.
  if (exponent >= 0 && exponent <= std::countl_zero(significand)) {
    std::uint32_t number = significand << exponent;
    std::uint8_t reversed[10];
    int length = 0;
    for (; number != 0; number /= 10) reversed[length++] = static_cast<std::uint8_t>(number % 10);
    result.count = length;
    for (int i = 0; i < length; ++i) result.digits[i] = reversed[length - 1 - i];
    drop_trailing_zeros(result);
    return result;
  }

  WholeNumber whole(significand);
  if (exponent > 0) {
    whole.multiply_by_power(2, WholeNumber::TWO_TO_18, 18, exponent);
  } else {
    whole.multiply_by_power(5, WholeNumber::FIVE_TO_8, 8, -exponent);
    result.exponent = exponent;
  }
  std::uint8_t expansion[EXPANSION_CAPACITY];
  const int length = whole.write_digits(expansion);
  if (length <= DecimalDigits::MAX_DIGITS) {
    result.count = length;
    for (int i = 0; i < length; ++i) result.digits[i] = expansion[i];
  } else {
    keep_rounded(result, expansion, length, DecimalDigits::MAX_DIGITS);
  }
  drop_trailing_zeros(result);
  return result;
}

void round_to_significant(DecimalDigits& value, int places) {
  if (places < 0 || value.count <= places) return;
  if (places == 0) {
    const bool up = value.digits[0] >= 5;
    value.exponent = up ? leading_place(value) : 0;
    value.digits[0] = up ? 1 : 0;
    value.count = 1;
    return;
  }
  std::uint8_t digits[DecimalDigits::MAX_DIGITS];
  for (int i = 0; i < value.count; ++i) digits[i] = value.digits[i];
  keep_rounded(value, digits, value.count, places);
  drop_trailing_zeros(value);
}

int digit_at_place(const DecimalDigits& value, int place) {
  const int index = leading_place(value) - 1 - place;
  return index >= 0 && index < value.count ? value.digits[index] : 0;
}

}  // namespace orv
