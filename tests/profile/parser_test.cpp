/*
 * Holds the profile reader to the key-line form of a machine, from single values up to whole
 * files. The early tests edit the text of one worked example, hand it to parse_profile and look
 * either at the Machine that comes back or at the line and cause of the fault. The later ones read
 * the files in machines/, install each machine as the simulated PC, run the report and look at the
 * screen and the service log it leaves. A machine must be installed before run_report, because
 * both are shared state that the checks read afterwards.
 */
#include "profile/parser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "front/commands/profile_file.h"
#include "report/run_report.h"
#include "support/command_run.h"
#include "support/machine_print.h"
#include "support/profile_text.h"
#include "support/screen_golden.h"
#include "support/source_files.h"
#include "support/test_machine.h"

namespace orv::profile {
namespace {

using simulated::screen;

// Differs from the worked example's own date, 1988-09-28, so a test can tell a date read from the
// text from one filled in by the reader.
constexpr CalendarDate TODAY{2024, 6, 30};

// Uses EXPECT because an ASSERT cannot return from a function with a value. After a fault the
// default machine stands in, so the caller's checks still run without dereferencing an empty
// result.
Machine parsed(const std::string& text) {
  const ProfileResult result = parse_profile(text, TODAY);
  EXPECT_TRUE(result) << result.fault().line << ": " << result.fault().cause;
  return result ? *result : default_machine();
}

// The worked example is written once as a profile and once as the tests' own machine.
TEST(ProfileParser, TheWorkedExampleFileReadsAsTheTestSuitesMachine) {
  const ProfileResult result =
      commands::load_profile(testing::source_path("machines/worked-example.ini"), TODAY);
  ASSERT_TRUE(result) << result.fault().line << ": " << result.fault().cause;
  EXPECT_EQ(*result, testing::worked_example_machine());
}

TEST(ProfileParser, AcceptsCommentsBlankLinesSpacingAndLineEnds) {
  // The first three bytes are the UTF-8 byte order mark, and the third line holds nothing but
  // spaces and a tab.
  std::string text = "\xEF\xBB\xBF# a machine\n\n   \t\n";
  for (char c : testing::worked_example_profile()) {
    // Every line end becomes a trailing comment plus CR LF, so each value must end before the
    // blanks, the # and the CR.
    text += c == '\n' ? std::string("   # trailing comment\r\n") : std::string(1, c);
  }
  text += "\t# no line end after the last line";
  EXPECT_EQ(parsed(text), testing::worked_example_machine());

  // As ORVANDEL /D writes it: two comment lines and a blank one, every line ended by CR LF.
  std::string dos_written =
      "# Captured by ORVANDEL.COM under DOS 3.30.\r\n# orvandelmuir --machine FILE reports this "
      "machine.\r\n\r\n";
  for (char c : testing::worked_example_profile()) {
    dos_written += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  EXPECT_EQ(parsed(dos_written), testing::worked_example_machine());

  Machine machine = parsed(testing::profile_with_line("cpu", "\tcpu=80386  "));
  EXPECT_EQ(machine.cpu, CPU_80386);
}

// The hex prefix and digits count in either case, and leading zeros are harmless: 0x0000ffff has
// eight digits but is still 65535, so the value is limited, not the digit count.
TEST(ProfileParser, NumbersInDecimalOrHexAtTheEdgesOfTheirRanges) {
  const struct {
    const char* key;
    const char* value;
    std::uint32_t expected;
  } cases[] = {
      {"model_byte", "255", 255},         {"model_byte", "0xff", 255},
      {"model_byte", "0X0", 0},           {"model_byte", "007", 7},
      {"base_memory_kb", "65535", 65535}, {"base_memory_kb", "0xFFFF", 65535},
      {"extended_memory_kb", "0", 0},     {"disk_total_clusters", "0x0000ffff", 65535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    const Machine machine = parsed(testing::profile_with(c.key, c.value));
    const std::string key = c.key;
    // The last branch takes every key not named before it as disk_total_clusters; a case with a
    // new key needs its own branch, or it is compared with the wrong field.
    const std::uint32_t value = key == "model_byte"           ? machine.model_byte
                                : key == "base_memory_kb"     ? machine.base_memory_kb
                                : key == "extended_memory_kb" ? machine.extended_memory_kb
                                                              : machine.disk.total_clusters;
    EXPECT_EQ(value, c.expected);
  }
}

TEST(ProfileParser, WordsAndVersionsAndDates) {
  EXPECT_EQ(parsed(testing::profile_with("adapter", "ega-ecd")).adapter, ADAPTER_EGA_ECD);
  EXPECT_EQ(parsed(testing::profile_with("adapter", "mcga")).adapter, ADAPTER_MCGA);
  EXPECT_EQ(parsed(testing::profile_with("cpu", "80188")).cpu, CPU_80188);
  EXPECT_TRUE(parsed(testing::profile_with("protected_mode", "yes")).protected_mode);

  // The two digits after the point are one number, so .05 gives minor 5, and the major may have
  // two digits.
  const Machine dos = parsed(testing::profile_with("dos_version", "10.05"));
  EXPECT_EQ(dos.dos_version.major, 10);
  EXPECT_EQ(dos.dos_version.minor, 5);

  // The first and last days DOS can hold, and the leap day of a century year that has one because
  // 2000 divides by 400.
  for (const char* date : {"1980-01-01", "2099-12-31", "2000-02-29"}) {
    const Machine machine = parsed(testing::profile_with("date", date));
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", machine.date.year, machine.date.month,
                  machine.date.day);
    EXPECT_STREQ(text, date);
  }
}

TEST(ProfileParser, WithoutADateTheMachineRunsOnToday) {
  const Machine machine = parsed(testing::profile_without("date"));
  EXPECT_EQ(machine.date.year, TODAY.year);
  EXPECT_EQ(machine.date.month, TODAY.month);
  EXPECT_EQ(machine.date.day, TODAY.day);
}

TEST(ProfileParser, MissingKeysAreNamedTogetherForTheWholeFile) {
  // Removes the first line by its length, 18 characters, so this relies on the worked example
  // opening with exactly that model_byte line.
  const std::string text =
      testing::profile_without("cpu").replace(0, std::string("model_byte = 0xFC\n").size(), "") +
      "\n# end\n";
  const ProfileResult result = parse_profile(text, TODAY);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.fault().line, 0);
  EXPECT_EQ(result.fault().cause, "missing keys model_byte, cpu");
}

TEST(ProfileParser, TheFirstFaultFromTheTopWins) {
  const std::string text = testing::profile_with("model_byte", "999") + "model_byte = 1\nbad\n";
  const ProfileResult result = parse_profile(text, TODAY);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.fault().line, 1);
}

TEST(ProfileParser, LongValuesAreShortenedInTheMessage) {
  const ProfileResult result =
      parse_profile(testing::profile_with("adapter", std::string(3000, 'x')), TODAY);
  ASSERT_FALSE(result);
  EXPECT_LT(result.fault().cause.size(), 120u);
  // The dots stand inside the closing quote, so the value is cut before it is quoted.
  EXPECT_NE(result.fault().cause.find("...\""), std::string::npos);
}

TEST(ProfileParser, LineLengthLimitIsOnTheLineWithoutItsEnd) {
  // Two characters of "# " plus MAX_LINE_BYTES - 2 make a line of exactly the limit. It passes
  // although CR LF adds two bytes, while one more x is refused.
  const std::string longest = "# " + std::string(MAX_LINE_BYTES - 2, 'x');
  EXPECT_TRUE(parse_profile(testing::worked_example_profile() + longest + "\r\n", TODAY));
  const std::string profile = testing::worked_example_profile();
  const ProfileResult result = parse_profile(profile + longest + "x\n", TODAY);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.fault().line, std::count(profile.begin(), profile.end(), '\n') + 1);
}

// The first line of a file, without its line end.
std::string first_line_of(const std::filesystem::path& path) {
  const std::string text = testing::read_source_file("machines/" + path.filename().string());
  // Stops at CR or LF, whichever comes first; a text with neither is returned whole.
  return text.substr(0, text.find_first_of("\r\n"));
}

// Every profile shipped in machines/ loads and paints its report; a machine that started
// in a mode the report had to leave ends in that mode again, with the report blanked. Its
// name reads as a --machine name, and its first line is the description that
// --list-machines shows.
TEST(ShippedMachines, EveryProfileLoadsAndPaints) {
  // Lower-case words and digits joined by single hyphens, as in ibm-ps2-model-30.ini; a leading,
  // doubled or trailing hyphen does not match.
  const std::regex machine_name("[a-z0-9]+(-[a-z0-9]+)*\\.ini");
  const std::regex description("# [^ #].*[^ ]");
  int profiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing::source_path("machines"))) {
    // Counts every directory entry without filtering by extension, so a stray file of another kind
    // in machines/ fails the name check below.
    ++profiles;
    SCOPED_TRACE(entry.path().string());
    EXPECT_TRUE(std::regex_match(entry.path().filename().string(), machine_name));
    EXPECT_TRUE(std::regex_match(first_line_of(entry.path()), description))
        << first_line_of(entry.path());
    const ProfileResult result = commands::load_profile(entry.path().string(), TODAY);
    ASSERT_TRUE(result) << result.fault().line << ": " << result.fault().cause;
    testing::install_test_machine(*result);
    run_report();
    const std::uint8_t start_mode = result->start_mode;
    EXPECT_EQ(screen().mode, start_mode);
    // Modes 3 and 7 are the 80-column text modes the report can paint in, so no mode is set. From
    // any other mode two sets are expected, one to leave it and one to return, and the 12 cells of
    // columns 42 to 53 are then blank.
    const bool kept = start_mode == 3 || start_mode == 7;
    EXPECT_EQ(simulated::service_log().mode_sets, kept ? 0 : 2);
    EXPECT_EQ(testing::row_text(screen(), 8, 42, 53), kept ? "Computer is " : std::string(12, ' '));
  }
  // Without a lower bound, an empty directory would let the loop pass having checked nothing.
  EXPECT_GE(profiles, 25);
}

// The colour adapter and the MCGA have no video BIOS of the EGA's kind: the monitor line
// has no "(EGA)", here with a model byte outside the report's table and an 8086.
TEST(ShippedMachines, ColourAdapterWithoutAnEgaBiosMatchesItsGolden) {
  const ProfileResult result =
      commands::load_profile(testing::source_path("machines/ibm-ps2-model-30.ini"), TODAY);
  ASSERT_TRUE(result) << result.fault().line << ": " << result.fault().cause;
  testing::install_test_machine(*result);
  run_report();
  EXPECT_TRUE(testing::matches_golden(screen(), "screen_mcga_ps2_model_30"));
}

// The table of the shipped machines in docs/PROFILES.md is the one the script writes from them.
TEST(ShippedMachines, ReadmeTableIsCurrent) {
  // The script compares by itself: status 0 means the table agrees, and its output is shown only
  // when the check fails.
  const testing::CommandRun check =
      testing::run_command(testing::source_path("tools/machine_table.sh") + " --check");
  EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
}  // namespace orv::profile
