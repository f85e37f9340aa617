/*
 * Checks the software single bit for bit. check_pair runs the arithmetic and comparisons on one
 * pair of bit patterns, and two tests feed it random and special pairs. The conversions to and
 * from integers are held against the host's casts and rounding and against tables of boundary
 * values. Random starts from a fixed seed, so a mismatch shows up again on the next run.
 */
#include "base/single.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "console/rounding.h"
#include "support/test_machine.h"

// The software single against the host's SSE unit, which is exact IEEE single on x86-64
// (round to nearest even, subnormals kept). The host operations are written as single SSE
// instructions so that NaN operands keep their order, which decides the NaN that comes back.

namespace orv {
namespace {

float as_float(std::uint32_t bits) {
  return std::bit_cast<float>(bits);
}
std::uint32_t as_bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

enum class Operation { add, subtract, multiply, divide };

std::uint32_t host(Operation operation, std::uint32_t a, std::uint32_t b) {
  // The instruction reads x as its first operand and overwrites it with the result. AT&T syntax
  // names the source first, so "subss %1, %0" leaves x - y in x, and divss leaves x / y.
  float x = as_float(a);
  const float y = as_float(b);
  switch (operation) {
    case Operation::add:
      asm("addss %1, %0" : "+x"(x) : "x"(y));
      break;
    case Operation::subtract:
      asm("subss %1, %0" : "+x"(x) : "x"(y));
      break;
    case Operation::multiply:
      asm("mulss %1, %0" : "+x"(x) : "x"(y));
      break;
    case Operation::divide:
      asm("divss %1, %0" : "+x"(x) : "x"(y));
      break;
  }
  return as_bits(x);
}

struct Random {
  // Any start but zero will do: shifts and exclusive ors of zero stay zero, and next would then
  // return nothing else.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::uint32_t>(state >> 16);
  }
};

// The unlabelled rows hold ordinary numbers where rounding changes: 1 and its neighbours, 2^24
// (0x4B800000), above which not every integer is a single, 2^31 (0x4F000000), the first value too
// large for a long, and 2^-23, the step just above 1.
const std::vector<std::uint32_t>& special_bits() {
  static const std::vector<std::uint32_t> values = {
      0x00000000, 0x80000000,                                                  // zeros
      0x00000001, 0x80000001, 0x007FFFFF, 0x00400000,                          // subnormals
      0x00800000, 0x80800000, 0x00800001, 0x7F7FFFFF, 0xFF7FFFFF, 0x7F7FFFFE,  // normal ends
      0x7F800000, 0xFF800000,                                                  // infinities
      0x7FC00000, 0xFFC00000, 0x7F800001, 0xFFBFFFFF, 0x7FC12345,  // quiet and signalling NaNs
      0x3F800000, 0xBF800000, 0x3F800001, 0x3F7FFFFF, 0x40000000, 0x3F000000, 0x4B800000,
      0x4B800001, 0x4B7FFFFF, 0x4F000000, 0xCF000000, 0x4EFFFFFF, 0x34000000,
  };
  return values;
}

// Operands over the whole range: random patterns (every exponent equally likely), pairs
// close in exponent (cancellation, carries), and the special classes against anything.
std::uint32_t pick_operand(Random& random, std::uint32_t other, int kind) {
  const auto& specials = special_bits();
  switch (kind) {
    case 0:
      return specials[random.next() % specials.size()];
    case 1:
      // Flips the sign, the fraction and the two lowest exponent bits at random, so the exponents
      // differ by 3 at most: 127 can become 126, 125 or 124.
      return other ^ (random.next() & 0x80FFFFFFu) ^ ((random.next() % 3) << 23);
    case 2:
      // Keeps the sign and exponent and draws a new fraction, so that subtracting two normal
      // numbers cancels leading bits.
      return (other & 0xFF800000u) | (random.next() & 0x007FFFFFu);
    default:
      return random.next();
  }
}

void expect_same_bits(const char* operation, std::uint32_t a, std::uint32_t b,
                      std::uint32_t expected, std::uint32_t actual, int& failures) {
  // Equal results are not counted. With 25 mismatches the first 20 are printed, and the count
  // still reaches 25 for the test's last check.
  if (expected == actual || ++failures > 20) return;
  ADD_FAILURE() << std::hex << "0x" << a << ' ' << operation << " 0x" << b << ": host 0x"
                << expected << ", software 0x" << actual;
}

// Every operation and comparison of the pair, software against host.
void check_pair(std::uint32_t a, std::uint32_t b, int& failures) {
  const Single x = single_of_bits(a);
  const Single y = single_of_bits(b);
  const float u = as_float(a);
  const float v = as_float(b);
  expect_same_bits("+", a, b, host(Operation::add, a, b), (x + y).bits, failures);
  expect_same_bits("-", a, b, host(Operation::subtract, a, b), (x - y).bits, failures);
  expect_same_bits("*", a, b, host(Operation::multiply, a, b), (x * y).bits, failures);
  expect_same_bits("/", a, b, host(Operation::divide, a, b), (x / y).bits, failures);
  // Comparison results pass through as 0 or 1. With a NaN on either side the host says false to
  // all but !=, and the software must agree.
  expect_same_bits("==", a, b, u == v, x == y, failures);
  expect_same_bits("!=", a, b, u != v, x != y, failures);
  expect_same_bits("<", a, b, u < v, x < y, failures);
  expect_same_bits("<=", a, b, u <= v, x <= y, failures);
  expect_same_bits(">", a, b, u > v, x > y, failures);
  expect_same_bits(">=", a, b, u >= v, x >= y, failures);
}

TEST(Single, ArithmeticMatchesHostOnMillionsOfPairs) {
  Random random;
  int failures = 0;
  for (int i = 0; i < 2'000'000; ++i) {
    const std::uint32_t a = random.next() % 8 == 0 ? pick_operand(random, 0, 0) : random.next();
    // Kinds 3, 4 and 5 all take the default branch, so about half of the second operands are plain
    // random patterns.
    check_pair(a, pick_operand(random, a, static_cast<int>(random.next() % 6)), failures);
  }
  EXPECT_EQ(failures, 0);
}

TEST(Single, SpecialClassesAgainstEachOther) {
  int failures = 0;
  for (std::uint32_t a : special_bits()) {
    // Each pair comes in both orders, which matters for subtraction, division and the choice
    // between two NaNs.
    for (std::uint32_t b : special_bits()) check_pair(a, b, failures);
  }
  EXPECT_EQ(failures, 0);
}

TEST(Single, FromIntegerIsExactForEveryInteger) {
  for (int value = -32768; value <= 32767; ++value) {
    ASSERT_EQ(single_from_integer(value).bits, as_bits(static_cast<float>(value))) << value;
  }
  // A check that does not lean on the host: 100 is 1.5625 times 2^6, so the exponent field is 127
  // + 6 = 133 and the fraction 0.5625.
  EXPECT_EQ(single_from_integer(100).bits, 0x42C80000u);
}

TEST(Single, FromLongRoundsToNearestEven) {
  Random random;
  // Above 2^24 singles are 2 apart: 16777217 is a tie and goes to 16777216, 16777219 to 16777220.
  // Just below 2^31 they are 128 apart: 2147483583 goes down to 2147483520, but the tie 2147483584
  // goes up to 2^31.
  std::vector<std::int32_t> values = {
      0,        1,        -1,         16777216,        16777217,   16777219,   -16777217,
      33554434, 33554435, 2147483647, -2147483647 - 1, 2147483583, 2147483584, 2147483520};
  for (int i = 0; i < 200'000; ++i) {
    // Shifting by 0 to 31 places brings in small numbers, which whole random patterns seldom are.
    values.push_back(static_cast<std::int32_t>(random.next() >> (random.next() % 32)));
    values.push_back(static_cast<std::int32_t>(random.next()));
  }
  for (std::int32_t value : values) {
    ASSERT_EQ(single_from_long(value).bits, as_bits(static_cast<float>(value))) << value;
  }
}

class SingleConversion : public ::testing::Test {
 protected:
  // GoogleTest calls this before each test of the fixture, so the machine is installed even when
  // one test is run alone.
  void SetUp() override { testing::install_test_machine(); }
};

TEST_F(SingleConversion, ToLongMatchesNearestEvenInRange) {
  Random random;
  for (int i = 0; i < 1'000'000; ++i) {
    const float value = as_float(random.next());
    // Written as a negated "less than" so that NaN, which compares false, is skipped along with
    // what is out of range. -2147483648 is skipped as well, though it fits; the next test covers
    // it.
    if (!(std::fabs(value) < 2147483648.0f)) continue;
    // nearbyint takes halves to even in the default rounding mode; the cast alone would cut the
    // fraction off.
    const auto expected = static_cast<std::int32_t>(std::nearbyint(value));
    const LongValue nearest = single_to_long(single_of_bits(as_bits(value)));
    ASSERT_TRUE(nearest.fits) << value;
    ASSERT_EQ(nearest.value, expected) << value;
  }
}

TEST_F(SingleConversion, ToLongAtItsBoundaries) {
  struct Case {
    float value;
    std::int32_t expected;
  };
  // 0.49999997 is the largest single below one half: adding 0.5 in single precision gives exactly
  // 1, so rounding done that way would fail here. 8388607.5 is the largest single with a fraction.
  const Case cases[] = {
      {-2147483648.0f, INT32_MIN},
      {2147483520.0f, 2147483520},
      {-2147483520.0f, -2147483520},
      {0.5f, 0},
      {1.5f, 2},
      {2.5f, 2},
      {-2.5f, -2},
      {-3.5f, -4},
      {0.49999997f, 0},
      {-0.0f, 0},
      {1.0e-45f, 0},
      {8388607.5f, 8388608},
      {8388606.5f, 8388606},
  };
  for (const Case& c : cases) {
    const LongValue nearest = single_to_long(single_of_bits(as_bits(c.value)));
    EXPECT_TRUE(nearest.fits) << c.value;
    EXPECT_EQ(nearest.value, c.expected) << c.value;
  }
  // In order: 2^31, the next single below -2^31, both infinities, a NaN and the largest finite
  // single.
  for (std::uint32_t bits :
       {0x4F000000u, 0xCF000001u, 0x7F800000u, 0xFF800000u, 0x7FC00000u, 0x7F7FFFFFu}) {
    EXPECT_FALSE(single_to_long(single_of_bits(bits)).fits) << std::hex << bits;
  }
}

// The single is rounded to a long before the AND: 6.5 becomes 6, and 6 AND 7 is 6. -1 has all its
// bits set, so 0xFF leaves 255.
TEST_F(SingleConversion, AndWorksOnTheLong) {
  EXPECT_EQ(single_and(single_of_bits(as_bits(255.0f)), 15).bits, as_bits(15.0f));
  EXPECT_EQ(single_and(single_of_bits(as_bits(-1.0f)), 0xFF).bits, as_bits(255.0f));
  EXPECT_EQ(single_and(single_of_bits(as_bits(6.5f)), 7).bits, as_bits(6.0f));
  EXPECT_EQ(single_and(single_of_bits(as_bits(-2147483648.0f)), -1).bits, as_bits(-2147483648.0f));
  EXPECT_FATAL(single_and(single_of_bits(as_bits(2147483648.0f)), 1), 6);
}

TEST_F(SingleConversion, RoundToIntegerHalvesGoToEven) {
  struct Case {
    float value;
    std::int16_t expected;
  };
  // -32768.5 is a tie that goes to the even -32768 and so still fits in 16 bits.
  const Case cases[] = {{2.5f, 2},          {3.5f, 4},           {31.5f, 32},
                        {-2.5f, -2},        {6.0f, 6},           {7.4999995f, 7},
                        {32767.49f, 32767}, {-32768.5f, -32768}, {-0.5f, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(round_to_integer(single_of_bits(as_bits(c.value))), c.expected) << c.value;
  // 32767.5 is a tie too, but its even neighbour is 32768, one past the largest 16-bit integer.
  EXPECT_FATAL(round_to_integer(single_of_bits(as_bits(32767.5f))), 6);
  EXPECT_FATAL(round_to_integer(single_of_bits(as_bits(-32769.0f))), 6);
  EXPECT_FATAL(round_to_integer(single_of_bits(as_bits(1.0e20f))), 6);
}

}  // namespace
}  // namespace orv
