/*
 * Checks how numbers become text, in the plain form and through '#' templates. Tables of
 * hand-written results pin down the rules, and then the production functions are compared with a
 * separate model over hard values, random bit patterns and every 16-bit integer. For those
 * comparisons check_in_parallel shares the indices among threads, each with its own AgainstModel
 * that collects differences, and reports them once the threads have ended. The last tests print
 * numbers on the simulated screen to show which items the fit rule moves.
 */
#include "console/number_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "console/console.h"
#include "report/templates.h"
#include "support/number_forms_model.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

// Copies the bit pattern unchanged, so a test value is exactly the single the host compiler made
// of the literal.
Single single(float value) {
  return Single{std::bit_cast<std::uint32_t>(value)};
}
// Divides with Single's own operator and not the host's, so 2/3 or 330/100 carries the rounding of
// that arithmetic into the form.
Single quotient(int a, int b) {
  return single_from_integer(a) / single_from_integer(b);
}

// The forms as strings: the plain form of a single or an integer, and a template's form.
std::string plain(Single value) {
  // Copied into a string because the Text is a temporary that is gone when the statement ends.
  return std::string(text_view(format_single(value)));
}
std::string plain_integer(int value) {
  return std::string(text_view(format_integer(value)));
}
std::string through(const char* template_chars, Single value) {
  const Text template_text = text_of(template_chars);
  return std::string(text_view(format_using_single(&template_text, value)));
}
std::string through_integer(const char* template_chars, int value) {
  const Text template_text = text_of(template_chars);
  return std::string(text_view(format_using_integer(&template_text, value)));
}

// Further shapes: fraction-only fields, grouping with fractions, the widest field.
const char* const OTHER_TEMPLATES[] = {
    ".##",
    "#.###",
    "###,###.##",
    "x #,### y",
    "#.#",
    "########################",
    "#,###,###,###,###.######",
};

// A value that is not negative gets a space where the minus would stand, and minus zero counts as
// zero. Up to seven digits are shown: 9999999 is written out, 10000000 turns to exponent form.
// Small values follow the same limit, so 0.0000001 fits in seven decimals while 0.00000012 needs
// eight and becomes 1.2E-07.
TEST(FormatNumber, PlainFormTable) {
  struct Case {
    Single value;
    std::string_view text;
  };
  // Some literals are rounded before they are formatted: singles near ten million are 1 apart, so
  // 9999999.5f is already 10000000 and prints as 1E+07.
  const Case cases[] = {
      {single_from_integer(0), " 0"},
      {single(3.0f), " 3"},
      {single_from_long(655360), " 655360"},
      {single_from_long(9999999), " 9999999"},
      {single_from_long(10000000), " 1E+07"},
      {single_from_long(12345678), " 1.234568E+07"},
      {single(0.5f), " .5"},
      {quotient(2, 3), " .6666667"},
      {single(0.0000001f), " .0000001"},
      {single(0.00000012f), " 1.2E-07"},
      {single(3.3f), " 3.3"},
      {single(-5.0f), "-5"},
      {single(-0.0f), " 0"},
      {single(3.4028235e38f), " 3.402823E+38"},
      {Single{1}, " 1.401298E-45"},
      {single(-1.0e-10f), "-1E-10"},
      {single(9999999.5f), " 1E+07"},
      {single(0.99999997f), " .9999999"},  // no carry from the digits beyond the 7th
      {single(1234567.5f), " 1234568"},
      {single(0.00000001f), " 1E-08"},
  };
  for (const Case& c : cases) EXPECT_EQ(plain(c.value), c.text) << c.text;
}

// Infinity and NaN keep the sign position of ordinary numbers. In a template they are marked with
// '%' as an overflow, even though "-INF" would fit the five places of "##.##".
TEST(FormatNumber, IntegersAndNonFiniteValues) {
  EXPECT_EQ(plain_integer(-32768), "-32768");
  EXPECT_EQ(plain_integer(32767), " 32767");
  EXPECT_EQ(plain_integer(0), " 0");
  EXPECT_EQ(plain(Single{0x7F800000}), " INF");
  EXPECT_EQ(plain(Single{0xFF800000}), "-INF");
  EXPECT_EQ(plain(Single{0x7FC00000}), " NAN");
  EXPECT_EQ(through("##.##", Single{0xFF800000}), "%-INF");
}

// The number is set to the right of its field and the text around it is copied. Rounding comes
// before the fit is judged: 9.996 becomes 10.00 and fits "##.##", while 99.996 becomes 100.00 and
// gets the '%' of an overflow. A minus sign takes a place, so -12.5 overflows too.
TEST(FormatUsing, TemplateFormTable) {
  struct Case {
    const char* template_text;
    Single value;
    std::string_view text;
  };
  // The expected digits are those of the stored single: 123456789 is held as 123456792. Values far
  // too large for the field turn to exponent form after the '%'.
  const Case cases[] = {
      {"Color  ## ", single_from_integer(0), "Color   0 "},
      {"Color  ## ", single_from_integer(7), "Color   7 "},
      {"Color  ## ", single_from_integer(15), "Color  15 "},
      {"bytes or ####K RAM available.", single_from_integer(640), "bytes or  640K RAM available."},
      {"##.##", quotient(330, 100), " 3.30"},
      {"##.##", quotient(1000, 100), "10.00"},
      {"##.##", quotient(622, 100), " 6.22"},
      {"#####K", single_from_integer(3072), " 3072K"},
      {"#####K", single_from_integer(15360), "15360K"},
      {"##,###,### Total bytes free", single_from_long(21399552), "21,399,552 Total bytes free"},
      {"##,###,### Total bytes free", single_from_long(1457664), " 1,457,664 Total bytes free"},
      {"##,###,### Total bytes free", single_from_integer(0), "         0 Total bytes free"},
      {"##,###,### Total disk space", single_from_long(134180864), "%134,180,864 Total disk space"},
      {"##,###,### Total disk space", single(1099511627776.0f), "% 109951163E+04 Total disk space"},
      {"##.##", single(0.5f), " 0.50"},
      {"##.##", single(-0.5f), "-0.50"},
      {"##.##", single(9.996f), "10.00"},
      {"##.##", single(99.996f), "%100.00"},
      {"##,###,### Total bytes free", single_from_long(123456789), "%123,456,792 Total bytes free"},
      {"##.##", single(-0.0f), " 0.00"},
      {"##.##", single(-12.5f), "%-12.50"},
      {"##.##", single(0.005f), " 0.00"},   // stored just below 0.005
      {"##.##", single(0.125f), " 0.13"},   // exactly halfway goes up
      {"##.##", single(-0.004f), "-0.00"},  // a negative value keeps its sign
      {".##", single(0.5f), ".50"},
      {"##.##", single(-123456.0f), "%-1.23E+05"},
      {"#", single(123456.0f), "% 1E+05"},
      {"#.#", single(1.0e30f), "% .1E+31"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(through(c.template_text, c.value), c.text) << c.template_text << " " << c.text;
  }
  EXPECT_EQ(through_integer("Color  ## ", 15), "Color  15 ");
  EXPECT_EQ(through_integer("#####K", -32768), "%-32768K");
}

// These tests provoke the fatal stop and so need the test machine. The table tests call pure
// functions and do without it.
class FormatUsingFatal : public ::testing::Test {
 protected:
  void SetUp() override { testing::install_test_machine(); }
};

// A template needs at least one '#', and its field may span at most 24 places, with commas and the
// point counted. Templates outside these limits stop with error 5.
TEST_F(FormatUsingFatal, TemplateWithoutFieldOrWithTooWideField) {
  const Single one = single_from_integer(1);
  // Digits, points and commas do not make a field by themselves, so "1.5 K" is refused like an
  // empty template.
  for (const char* bad : {"", "no field", "1.5 K", "., "}) EXPECT_FATAL(through(bad, one), 5);
  EXPECT_FATAL(through("#########################", one), 5);  // 25 places
  EXPECT_FATAL(through("############.############", one), 5);  // 12 + point + 12
  EXPECT_EQ(through(",###", one), ",  1");  // a comma before the first '#' is literal
  EXPECT_EQ(through("###########.###########", one), "          1.00000000000");
}

// Production against the model; keeps the first differences for the test to report.
class AgainstModel {
 public:
  // The caller decodes the bits into the model's value once and passes it along, so one decoding
  // serves the plain form and all templates.
  void check_plain(std::uint32_t bits, const model::Value& value) {
    compare("plain", bits, model::plain_form(value), format_single(Single{bits}));
  }
  void check_template(const char* template_text, std::uint32_t bits, const model::Value& value) {
    const Text text = text_of(template_text);
    compare(template_text, bits, model::template_form(template_text, value),
            format_using_single(&text, Single{bits}));
  }
  void check_every_template(std::uint32_t bits) {
    const model::Value value = model::value_of(bits);
    check_plain(bits, value);
    for (const char* t : REPORT_TEMPLATES) check_template(t, bits, value);
    for (const char* t : OTHER_TEMPLATES) check_template(t, bits, value);
  }
  const std::vector<std::string>& differences() const { return differences_; }

 private:
  void compare(const char* form, std::uint32_t bits, const std::string& expected,
               const Text& actual) {
    // Keeps at most 20 differences per object, so a widespread fault does not flood the report.
    // Later ones are dropped, but those kept already make the test fail.
    if (expected == text_view(actual) || differences_.size() >= 20) return;
    std::ostringstream message;
    message << std::hex << "0x" << bits << " (" << std::bit_cast<float>(bits) << ") in " << form
            << ": model \"" << expected << "\", production \"" << text_view(actual) << "\"";
    differences_.push_back(message.str());
  }
  std::vector<std::string> differences_;
};

// Runs check(index, against) for every index below count, spread over the host's cores
// (the forms are pure functions), and reports the differences found.
void check_in_parallel(int count, const std::function<void(int, AgainstModel&)>& check) {
  // hardware_concurrency may return 0 when the count is unknown, and at least one worker is needed
  // to run the checks.
  const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<AgainstModel> results(static_cast<std::size_t>(workers));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    // The worker number is captured by value because the loop goes on changing w. The references
    // stay valid since the threads are joined before this function returns.
    threads.emplace_back([&, w] {
      // Worker w takes every workers-th index: with 4 workers, worker 1 takes 1, 5, 9 and so on.
      // No index is taken twice, and each worker writes only to its own result, so no lock is
      // needed.
      for (int i = w; i < count; i += workers) check(i, results[static_cast<std::size_t>(w)]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const AgainstModel& result : results) {
    for (const std::string& difference : result.differences()) ADD_FAILURE() << difference;
  }
}

// A well-mixed pattern for each index (splitmix64), so every worker draws its own.
std::uint32_t random_bits(int index) {
  // The pattern depends on the index alone, so a failing value comes back on every run, whatever
  // the number of cores. The unsigned products are meant to wrap.
  std::uint64_t z = static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15u + 0x2545F4914F6CDD1Du;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// An exponent field of all ones marks infinity or NaN.
bool is_finite(std::uint32_t bits) {
  return (bits & 0x7F800000u) != 0x7F800000u;
}
std::uint32_t bits_of(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

// Values that break formatters, each with its negative and its neighbours one unit of the
// last place either side.
std::vector<std::uint32_t> hard_values() {
  std::vector<float> seeds = {0.0f, 16777216.0f, 3.4028235e38f, 1.17549435e-38f, 1.0e-45f};
  for (int e = -149; e <= 127; ++e) seeds.push_back(std::ldexp(1.0f, e));
  for (int e = -45; e <= 38; ++e) {
    const double power = std::pow(10.0, e);
    seeds.push_back(static_cast<float>(power));
    for (int nines = 1; nines <= 9; ++nines) {  // 9.996, 99.996, 0.9999996 and their kin
      // Gives a run of nines ending in a 6: for e = 1 and nines = 3 it is 10 * (1 - 0.0004) =
      // 9.996. Rounding such a value carries through all its digits.
      seeds.push_back(static_cast<float>(power * (1.0 - 4.0 * std::pow(10.0, -nines - 1))));
    }
  }
  for (std::uint32_t m = 1000000; m < 1000050; ++m) seeds.push_back(m + 0.5f);  // halfway at 7
  // These end just below 2^23 = 8388608, the last range where a single can still hold a half.
  for (std::uint32_t m = 8388550; m < 8388608; ++m) seeds.push_back(m + 0.5f);
  std::vector<std::uint32_t> values = {0x00000001, 0x007FFFFF, 0x00400001, 0x00000003};
  for (float seed : seeds) {
    // The sign is cleared first, so that stepping the bits by one moves to the neighbour in size.
    // Both signs are added again below.
    const std::uint32_t bits = bits_of(seed) & 0x7FFFFFFFu;
    for (std::uint32_t b : {bits - 1, bits, bits + 1}) {
      // Drops what the steps push out of range: the largest finite value plus one is infinity, and
      // zero minus one wraps to 0xFFFFFFFF.
      if (b <= 0x7F7FFFFFu) values.insert(values.end(), {b, b | 0x80000000u});
    }
  }
  // Exactly 17 significant digits, so exactly halfway at the 16th: M * 2^-14 for odd M
  // of 24 bits, and shorter M with more halvings.
  for (std::uint32_t m = 0x800001; m < 0x800001 + 400; m += 2) {
    for (int halvings : {14, 15, 20}) {
      const std::uint32_t bits = bits_of(std::ldexp(static_cast<float>(m), -halvings));
      // For M = 8388609 and 14 halvings the value is 512.00006103515625, three digits before the
      // point and 14 after it, 17 in all.
      if (model::exact_decimal(bits).digits.size() == 17) values.push_back(bits);
    }
  }
  return values;
}

TEST(FormatAgainstModel, HardValuesInEveryTemplate) {
  const auto values = hard_values();
  const auto halfway_at_16 = std::count_if(values.begin(), values.end(), [](std::uint32_t bits) {
    return model::exact_decimal(bits).digits.size() == 17;
  });
  // Guards the list itself: if hard_values stopped yielding halfway cases, the comparison would
  // still pass without testing them.
  EXPECT_GT(halfway_at_16, 100);
  check_in_parallel(static_cast<int>(values.size()), [&](int i, AgainstModel& against) {
    against.check_every_template(values[static_cast<std::size_t>(i)]);
  });
}

TEST(FormatAgainstModel, MillionRandomSingles) {
  std::vector<const char*> templates(std::begin(REPORT_TEMPLATES), std::end(REPORT_TEMPLATES));
  templates.insert(templates.end(), std::begin(OTHER_TEMPLATES), std::end(OTHER_TEMPLATES));
  check_in_parallel(1'000'000, [&](int i, AgainstModel& against) {
    std::uint32_t bits = random_bits(i);
    // Clearing bit 30 turns the exponent field from 255 into 127, so 0x7F800000 becomes
    // 0x3F800000, which is 1. The sign and fraction stay random.
    if (!is_finite(bits)) bits &= 0xBFFFFFFFu;
    const model::Value value = model::value_of(bits);
    against.check_plain(bits, value);
    // Each value meets the plain form and one template, chosen in turn by its index, so every
    // template gets an even share of the million.
    against.check_template(templates[static_cast<std::size_t>(i) % templates.size()], bits, value);
  });
}

// Indices 0 to 65535 stand for -32768 to 32767, which a single holds exactly. That also allows a
// check that the integer functions give the same text as the single ones.
TEST(FormatAgainstModel, EveryIntegerInEveryReportTemplate) {
  check_in_parallel(65536, [](int i, AgainstModel& against) {
    const int integer = i - 32768;
    const std::uint32_t bits = single_from_integer(integer).bits;
    const model::Value value = model::value_of(bits);
    against.check_plain(bits, value);
    for (const char* t : REPORT_TEMPLATES) against.check_template(t, bits, value);
    if (plain_integer(integer) != plain(Single{bits})) ADD_FAILURE() << integer;
    if (through_integer(EXTENDED_MEMORY_TEMPLATE, integer) !=
        through(EXTENDED_MEMORY_TEMPLATE, Single{bits})) {
      ADD_FAILURE() << integer;
    }
  });
}

class PrintNumbers : public ::testing::Test {
 protected:
  void SetUp() override { testing::install_test_machine(); }
};

// The item is nine characters, as the space after the number belongs to it. Only six cells are
// left from column 75, so it starts row 4 and the cursor ends at column 10.
TEST_F(PrintNumbers, NumberItemThatDoesNotFitStartsTheNextRow) {
  Console console;
  console_open(&console);
  console_locate(&console, 3, 75);
  console_print_single(&console, single_from_long(-1234567), PRINT_SEMICOLON);  // "-1234567 "
  EXPECT_EQ(testing::row_text(simulated::screen(), 3, 75, 80), "      ");
  EXPECT_EQ(testing::row_text(simulated::screen(), 4, 1, 9), "-1234567 ");
  EXPECT_EQ(console_row(&console), 4);
  EXPECT_EQ(console_column(&console), 10);
}

// The first item leaves the cursor at column 80 with one cell free. The second needs three with
// its leading and trailing spaces, so it moves to row 4.
TEST_F(PrintNumbers, NumberItemThatFitsStaysOnItsRow) {
  Console console;
  console_open(&console);
  console_locate(&console, 3, 74);
  console_print_integer(&console, -1234, PRINT_SEMICOLON);  // 6 characters, 74 to 79
  console_print_integer(&console, 5, PRINT_SEMICOLON);      // " 5 " needs a new row
  EXPECT_EQ(testing::row_text(simulated::screen(), 3, 74, 80), "-1234  ");
  EXPECT_EQ(testing::row_text(simulated::screen(), 4, 1, 3), " 5 ");
}

// Output through a template skips the fit rule. Its first 11 characters fill columns 70 to 80, the
// other 16 go on in row 6, and the newline then leads to row 7.
TEST_F(PrintNumbers, TemplateOutputIsNotMovedAndSplitsAtTheEdge) {
  Console console;
  console_open(&console);
  console_locate(&console, 5, 70);
  const Text free_bytes = text_of(FREE_BYTES_TEMPLATE);
  console_print_using_single(&console, &free_bytes, single_from_long(21399552), PRINT_NEWLINE);
  EXPECT_EQ(testing::row_text(simulated::screen(), 5, 70, 80), "21,399,552 ");
  EXPECT_EQ(testing::row_text(simulated::screen(), 6, 1, 16), "Total bytes free");
  EXPECT_EQ(console_row(&console), 7);
  EXPECT_EQ(console_column(&console), 1);
}

}  // namespace
}  // namespace orv
