// ORVANDEL.COM under DOSBox: for each emulated machine, the screen it paints equals, cell
// by cell, the screen the core computes on the simulated PC for the facts that DOSBox
// reported to ORVFACTS.COM just before the run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report/run_report.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

std::string file_contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

struct DosboxRun {
  std::map<std::string, std::string> facts;
  std::string screen_bytes;  // 4000 bytes as ORVFACTS.COM read the text buffer
  std::string saved_image;   // what ORVANDEL.COM saved through ORVANDELMUIR_SCREEN
  std::string standard_output;
  double seconds = 0;

  long number(const std::string& key) const {
    const auto found = facts.find(key);
    if (found == facts.end()) {
      ADD_FAILURE() << "ORVFACTS.COM did not note " << key;
      return -1;
    }
    return std::stol(found->second);
  }
};

// Runs the DOS command line under DOSBox in a folder of its own and collects what the
// test programs left there.
DosboxRun run_dosbox(const std::string& name, const std::string& machine,
                     const std::string& cputype, const std::string& command = "ORVFACTS.COM") {
  const std::string dos_dir = ORV_DOS_DIR;
  const std::string work_dir = dos_dir + "/dosbox/" + name;
  std::ostringstream quoted;
  for (const std::string& word :
       {std::string(ORV_DOSBOX_RUN), dos_dir, work_dir, machine, cputype, command}) {
    quoted << '\'' << word << "' ";
  }
  const std::string shell = quoted.str();
  DosboxRun run;
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(shell.c_str());
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "DOSBox run " << name << " (machine " << machine << ", cputype " << cputype
            << "): " << run.seconds << " s\n";
  EXPECT_EQ(status, 0) << shell << "\nsee " << work_dir << "/dosbox.log";

  std::istringstream lines(file_contents(work_dir + "/FACTS.TXT"));
  std::string key;
  std::string value;
  while (lines >> key >> value) run.facts[key] = value;
  run.screen_bytes = file_contents(work_dir + "/SCREEN.BIN");
  run.saved_image = file_contents(work_dir + "/ORV.BIN");
  run.standard_output = file_contents(work_dir + "/STDOUT.TXT");
  return run;
}

platform::Adapter adapter_named(const std::string& name) {
  static const std::map<std::string, platform::Adapter> adapters = {
      {"mda", platform::Adapter::mda}, {"cga", platform::Adapter::cga},
      {"ega", platform::Adapter::ega}, {"ega-ecd", platform::Adapter::ega_ecd},
      {"vga", platform::Adapter::vga}, {"mcga", platform::Adapter::mcga}};
  const auto found = adapters.find(name);
  EXPECT_NE(found, adapters.end()) << "adapter " << name;
  return found != adapters.end() ? found->second : platform::Adapter::vga;
}

// The processor generation that the real instructions showed.
simulated::Cpu cpu_of(const DosboxRun& run) {
  if (run.number("cpu_pushed_sp_differs") != 0) {
    return run.number("cpu_shift_by_32_sets_zero") != 0 ? simulated::Cpu::i8086
                                                        : simulated::Cpu::i80186;
  }
  return run.number("cpu_sgdt_sixth_byte") == 0xFF ? simulated::Cpu::i80286
                                                   : simulated::Cpu::i80386;
}

template <typename T>
T narrow(long value) {
  return static_cast<T>(value);
}

simulated::Machine machine_of(const DosboxRun& run) {
  simulated::Machine machine;
  machine.model_byte = narrow<std::uint8_t>(run.number("model_byte"));
  machine.equipment_low = narrow<std::uint8_t>(run.number("equipment_low"));
  machine.equipment_high = narrow<std::uint8_t>(run.number("equipment_high"));
  machine.base_memory_kb =
      narrow<std::uint16_t>(run.number("base_memory_high") * 256 + run.number("base_memory_low"));
  machine.hard_disk_count = narrow<std::uint8_t>(run.number("hard_disk_count"));
  machine.ega_info = narrow<std::uint8_t>(run.number("ega_info"));
  machine.adapter = adapter_named(run.facts.count("adapter") ? run.facts.at("adapter") : "");
  machine.start_mode = narrow<std::uint8_t>(run.number("start_mode"));
  // Get Version: the major version in AL, the minor in AH.
  const long version = run.number("dos_version_ax");
  machine.dos_version = {narrow<std::uint8_t>(version & 0xFF), narrow<std::uint8_t>(version >> 8)};
  machine.extended_memory_kb = narrow<std::uint16_t>(run.number("extended_memory_kb"));
  machine.cpu = cpu_of(run);
  machine.protected_mode = (run.number("cpu_machine_status_word") & 1) != 0;
  // Get Disk Free Space: sectors per cluster in AX, free clusters in BX, bytes per sector
  // in CX, all clusters in DX.
  machine.disk = {.bytes_per_sector = narrow<std::uint16_t>(run.number("disk_free_cx")),
                  .sectors_per_cluster = narrow<std::uint16_t>(run.number("disk_free_ax")),
                  .free_clusters = narrow<std::uint16_t>(run.number("disk_free_bx")),
                  .total_clusters = narrow<std::uint16_t>(run.number("disk_free_dx"))};
  machine.date = {narrow<std::uint16_t>(run.number("date_year")),
                  narrow<std::uint8_t>(run.number("date_month")),
                  narrow<std::uint8_t>(run.number("date_day"))};
  return machine;
}

simulated::Screen screen_of_bytes(const std::string& bytes) {
  simulated::Screen screen;
  if (bytes.size() != 4000) {
    ADD_FAILURE() << "a screen of " << bytes.size() << " bytes, not 4000";
    return screen;
  }
  std::size_t at = 0;
  for (auto& row : screen.cells) {
    for (simulated::Cell& cell : row) {
      cell.glyph = static_cast<std::uint8_t>(bytes[at++]);
      cell.attribute = static_cast<std::uint8_t>(bytes[at++]);
    }
  }
  return screen;
}

// The screen DOSBox showed after the run, with the cursor it left.
simulated::Screen dos_screen(const DosboxRun& run) {
  simulated::Screen screen = screen_of_bytes(run.screen_bytes);
  screen.cursor_row = static_cast<int>(run.number("end_cursor_row"));
  screen.cursor_column = static_cast<int>(run.number("end_cursor_column"));
  return screen;
}

// The screen the core paints for the same machine on the simulated PC.
simulated::Screen core_screen(const DosboxRun& run) {
  testing::install_test_machine(machine_of(run));
  simulated::mutable_screen().cursor_shape =
      narrow<std::uint16_t>(run.number("start_cursor_shape"));
  run_report();
  return simulated::screen();
}

void expect_clean_end(const DosboxRun& run, const simulated::Screen& expected) {
  EXPECT_EQ(run.number("exit_status"), 0);
  EXPECT_EQ(run.number("end_mode"), expected.mode);
  EXPECT_EQ(run.number("end_page"), run.number("start_page"));
  EXPECT_EQ(run.number("end_cursor_shape"), run.number("start_cursor_shape"));
  EXPECT_EQ(run.number("after_date_year"), run.number("date_year"));
  EXPECT_EQ(run.number("after_date_month"), run.number("date_month"));
  EXPECT_EQ(run.number("after_date_day"), run.number("date_day"));
}

class DosboxMachine : public ::testing::TestWithParam<const char*> {};

TEST_P(DosboxMachine, PaintsTheCoreScreenForTheFactsDosboxReports) {
  const DosboxRun run = run_dosbox(GetParam(), GetParam(), "386");
  EXPECT_EQ(run.number("dos_version_ax"), 0x0005) << "DOSBox answers DOS 5.00";
  const simulated::Screen expected = core_screen(run);
  EXPECT_TRUE(testing::screens_match(expected, dos_screen(run)));
  expect_clean_end(run, expected);
  EXPECT_EQ(run.saved_image, run.screen_bytes)
      << "ORVANDELMUIR_SCREEN image differs from the screen";
}

INSTANTIATE_TEST_SUITE_P(MachineTypes, DosboxMachine,
                         ::testing::Values("svga_s3", "vgaonly", "ega", "cga", "hercules", "tandy",
                                           "pcjr"));

struct StartCase {
  const char* machine;
  const char* mode;
};

class DosboxStartMode : public ::testing::TestWithParam<StartCase> {};

// A start mode that the set-up must switch away from is set again at the end, which
// blanks the report: at the console the report stays until a key is pressed, and the
// saved image holds it as it stood; with input redirected no key is awaited.
TEST_P(DosboxStartMode, ReportStaysUntilAKeyThenTheStartModeIsSetAgain) {
  const StartCase start = GetParam();
  for (const bool console : {true, false}) {
    const std::string command = std::string("ORVFACTS.COM ORVANDEL.COM K M") + start.mode;
    const DosboxRun run = run_dosbox(std::string("mode_") + start.mode + "_" + start.machine +
                                         (console ? "_console" : "_no_input"),
                                     start.machine, "386", console ? command : command + " < NUL");
    EXPECT_EQ(std::to_string(run.number("start_mode")), start.mode);
    const simulated::Screen expected = core_screen(run);
    EXPECT_TRUE(testing::screens_match(expected, dos_screen(run)));
    expect_clean_end(run, expected);
    EXPECT_EQ(run.number("keys_waiting"), console ? 0 : 1)
        << (console ? "the key press was not taken" : "a key was awaited without a console");
    simulated::Screen image = screen_of_bytes(run.saved_image);
    image.cursor_row = 23;
    image.cursor_column = 1;
    EXPECT_TRUE(testing::screens_match(simulated::report_screen(), image))
        << "the saved image is not the report";
  }
}

INSTANTIATE_TEST_SUITE_P(StartModes, DosboxStartMode,
                         ::testing::Values(StartCase{"svga_s3", "1"}, StartCase{"cga", "2"},
                                           StartCase{"ega", "0"}),
                         [](const ::testing::TestParamInfo<StartCase>& run_case) {
                           return std::string(run_case.param.machine) + "_mode_" +
                                  run_case.param.mode;
                         });

class DosboxCpu : public ::testing::TestWithParam<const char*> {};

TEST_P(DosboxCpu, RealModeProcessorIsThe386Class) {
  const DosboxRun run = run_dosbox(std::string("cpu_") + GetParam(), "svga_s3", GetParam());
  EXPECT_EQ(cpu_of(run), simulated::Cpu::i80386);
  EXPECT_EQ(run.number("cpu_machine_status_word") & 1, 0) << "protection enabled";
  EXPECT_TRUE(testing::screens_match(core_screen(run), dos_screen(run)));
}

INSTANTIATE_TEST_SUITE_P(CpuTypes, DosboxCpu,
                         ::testing::Values("386", "386_slow", "486_slow", "pentium_slow",
                                           "386_prefetch"));

// The rows of the screen as text, code page 437 bytes, trailing blanks kept.
std::string screen_text(const DosboxRun& run) {
  const simulated::Screen screen = dos_screen(run);
  std::string text;
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row)
    text += testing::row_text(screen, row) + '\n';
  return text;
}

const std::string FATAL_MESSAGE =
    "Illegal function call in module ORVANDEL at address [0-9A-F]{4}:[0-9A-F]{4}";
const std::regex FATAL_LINE(FATAL_MESSAGE);
constexpr const char* KEY_PROMPT = "Hit any key to return to system";

// ORVFATAL.COM gives the console a colour it cannot take: fatal error 5.
TEST(DosboxFatalStop, OutputNotTheConsoleGetsTheMessageLineAndNoKeyIsAwaited) {
  const DosboxRun run =
      run_dosbox("fatal_redirected", "svga_s3", "386", "ORVFACTS.COM ORVFATAL.COM > STDOUT.TXT");
  EXPECT_TRUE(std::regex_match(run.standard_output, std::regex("\r\n" + FATAL_MESSAGE + "\r\n")))
      << run.standard_output;
  EXPECT_EQ(run.number("exit_status"), 5);
  EXPECT_EQ(run.number("end_cursor_shape"), run.number("start_cursor_shape"));
}

TEST(DosboxFatalStop, InputNotTheConsoleShowsTheMessageAndAwaitsNoKey) {
  const DosboxRun run =
      run_dosbox("fatal_no_input", "svga_s3", "386", "ORVFACTS.COM ORVFATAL.COM K < NUL");
  const std::string text = screen_text(run);
  EXPECT_TRUE(std::regex_search(text, FATAL_LINE)) << text;
  EXPECT_EQ(text.find(KEY_PROMPT), std::string::npos) << text;
  EXPECT_EQ(run.number("keys_waiting"), 1) << "the key put in the buffer was read";
  EXPECT_EQ(run.number("exit_status"), 5);
}

TEST(DosboxFatalStop, OnTheConsoleAsksForOneKeyAndTakesIt) {
  const DosboxRun run =
      run_dosbox("fatal_console", "svga_s3", "386", "ORVFACTS.COM ORVFATAL.COM K");
  const std::string text = screen_text(run);
  std::smatch match;
  ASSERT_TRUE(std::regex_search(text, match, FATAL_LINE)) << text;
  EXPECT_NE(text.find(std::string(KEY_PROMPT), static_cast<std::size_t>(match.position(0))),
            std::string::npos)
      << text;
  EXPECT_EQ(run.number("keys_waiting"), 0) << "the key press was not taken";
  EXPECT_EQ(run.number("exit_status"), 5);
  EXPECT_EQ(run.number("end_cursor_shape"), run.number("start_cursor_shape"));
}

}  // namespace
}  // namespace orv
