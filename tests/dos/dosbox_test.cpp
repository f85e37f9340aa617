// ORVANDEL.COM under DOSBox and DOSBox-X: for each emulated machine and processor, the
// screen it paints equals, cell by cell, the screen the core computes on the simulated PC
// for the facts that the emulator reported to ORVFACTS.COM just before the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/pc.h"
#include "dosbox_run.h"
#include "front/commands/profile_file.h"
#include "front/terminal/cp437.h"
#include "profile/schema.h"
#include "profile/words.h"
#include "program_facts.h"
#include "report/run_report.h"
#include "support/case_names.h"
#include "support/command_run.h"
#include "support/machine_print.h"
#include "support/program_run.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

// The "key value" lines that ORVFACTS.COM noted.
struct Facts {
  std::map<std::string, std::string> values;

  long number(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) {
      ADD_FAILURE() << "ORVFACTS.COM did not note " << key;
      return -1;
    }
    return std::stol(found->second);
  }
};

Facts read_facts(const std::string& path) {
  Facts facts;
  std::istringstream lines(testing::read_file(path));
  std::string key;
  std::string value;
  while (lines >> key >> value) facts.values[key] = value;
  return facts;
}

struct DosboxRun {
  std::string work_dir;
  Facts facts;
  std::string screen_bytes;  // 4000 bytes as ORVFACTS.COM read the text buffer
  std::string saved_image;   // what ORVANDEL.COM saved through ORVANDELMUIR_SCREEN
  std::string standard_output;

  long number(const std::string& key) const { return facts.number(key); }
  std::string file(const std::string& name) const {
    return testing::read_file(work_dir + "/" + name);
  }
};

// Runs the DOS command line in a folder of its own, with ORVANDELMUIR_SCREEN set to
// screen_image (unset when empty) and the files on drive C:, and collects what the test
// programs left there.
DosboxRun run_dosbox(const std::string& name, const testing::EmulatedPc& pc,
                     const std::string& command = "ORVFACTS.COM",
                     const std::string& screen_image = "C:\\ORV.BIN",
                     const std::vector<std::string>& files = {}) {
  DosboxRun run;
  run.work_dir = testing::run_in_emulator(name, pc, command, screen_image, files);
  run.facts = read_facts(run.work_dir + "/FACTS.TXT");
  run.screen_bytes = run.file("SCREEN.BIN");
  run.saved_image = run.file("ORV.BIN");
  run.standard_output = run.file("STDOUT.TXT");
  return run;
}

// Debian's DOSBox, a 386 in real mode.
testing::EmulatedPc dosbox(const std::string& machine, const std::string& cputype = "386") {
  return {testing::Emulator::dosbox, machine, cputype};
}

Adapter adapter_named(const std::string& name) {
  for (const ChoiceWord& word : ADAPTER_WORDS) {
    if (name == word.word) return static_cast<Adapter>(word.choice);
  }
  ADD_FAILURE() << "adapter " << name;
  return ADAPTER_VGA;
}

// The processor generation that the real instructions showed.
Cpu cpu_of(const Facts& facts) {
  if (facts.number("cpu_pushed_sp_differs") != 0) {
    return facts.number("cpu_shift_by_32_sets_zero") != 0 ? CPU_8086 : CPU_80186;
  }
  return facts.number("cpu_sgdt_sixth_byte") == 0xFF ? CPU_80286 : CPU_80386;
}

// Protection enabled, which only an 80286 or later has (and runs SMSW for).
bool protected_mode_of(const Facts& facts) {
  return facts.number("cpu_pushed_sp_differs") == 0 &&
         (facts.number("cpu_machine_status_word") & 1) != 0;
}

template <typename T>
T narrow(long value) {
  return static_cast<T>(value);
}

Machine machine_of(const Facts& facts) {
  const auto adapter = facts.values.find("adapter");
  // Get Version: the major version in AL, the minor in AH.
  const long version = facts.number("dos_version_ax");
  // Get Date: the year in CX, the month in DH, the day in DL.
  const long month_day = facts.number("date_dx");
  Machine machine = default_machine();
  machine.model_byte = narrow<orv_u8>(facts.number("model_byte"));
  machine.equipment_low = narrow<orv_u8>(facts.number("equipment_low"));
  machine.equipment_high = narrow<orv_u8>(facts.number("equipment_high"));
  machine.base_memory_kb =
      narrow<orv_u16>(facts.number("base_memory_high") * 256 + facts.number("base_memory_low"));
  machine.hard_disk_count = narrow<orv_u8>(facts.number("hard_disk_count"));
  machine.ega_info = narrow<orv_u8>(facts.number("ega_info"));
  machine.adapter = adapter_named(adapter != facts.values.end() ? adapter->second : "");
  machine.start_mode = narrow<orv_u8>(facts.number("start_mode"));
  // No BIOS answer tells the monitor: the one the adapter comes with.
  machine.monitor = default_monitor(machine.adapter);
  machine.dos_version = {narrow<orv_u8>(version & 0xFF), narrow<orv_u8>(version >> 8)};
  machine.extended_memory_kb = narrow<orv_u16>(facts.number("extended_memory_kb"));
  machine.cpu = cpu_of(facts);
  machine.protected_mode = protected_mode_of(facts);
  // Get Disk Free Space: sectors per cluster in AX, free clusters in BX, bytes per sector
  // in CX, all clusters in DX.
  machine.disk = {
      narrow<orv_u16>(facts.number("disk_free_cx")), narrow<orv_u16>(facts.number("disk_free_ax")),
      narrow<orv_u16>(facts.number("disk_free_bx")), narrow<orv_u16>(facts.number("disk_free_dx"))};
  machine.date = {narrow<orv_u16>(facts.number("date_cx")), narrow<orv_u8>(month_day >> 8),
                  narrow<orv_u8>(month_day & 0xFF)};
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
  testing::install_test_machine(machine_of(run.facts));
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
  EXPECT_EQ(run.number("after_date_cx"), run.number("date_cx")) << "the year was not restored";
  EXPECT_EQ(run.number("after_date_dx"), run.number("date_dx")) << "the day was not restored";
}

// ORVFACTS.COM's notes of one command, renamed so the next command's notes do not replace
// them: NAME.TXT (the facts), NAME0.BIN and NAME1.BIN (the screen before and after). NAME
// has at most 7 letters (DOS cuts longer ones to 8) and names no device (LPT1, COM1).
std::string keep_notes_as(const std::string& name) {
  return "REN FACTS.TXT " + name + ".TXT\nREN START.BIN " + name + "0.BIN\nREN SCREEN.BIN " + name +
         "1.BIN\n";
}

// What ORVFACTS.COM noted around the command whose notes were kept under the name.
struct NotedCommand {
  Facts facts;
  simulated::Screen before;
  simulated::Screen after;
};

NotedCommand noted_command(const DosboxRun& run, const std::string& name) {
  NotedCommand noted{read_facts(run.work_dir + "/" + name + ".TXT"),
                     screen_of_bytes(run.file(name + "0.BIN")),
                     screen_of_bytes(run.file(name + "1.BIN"))};
  noted.before.cursor_row = static_cast<int>(noted.facts.number("start_cursor_row"));
  noted.before.cursor_column = static_cast<int>(noted.facts.number("start_cursor_column"));
  noted.after.cursor_row = static_cast<int>(noted.facts.number("end_cursor_row"));
  noted.after.cursor_column = static_cast<int>(noted.facts.number("end_cursor_column"));
  return noted;
}

// The command set no video mode, selected no page, changed no cursor and no cell.
void expect_display_untouched(const NotedCommand& noted) {
  EXPECT_EQ(noted.facts.number("end_mode"), noted.facts.number("start_mode"));
  EXPECT_EQ(noted.facts.number("end_page"), noted.facts.number("start_page"));
  EXPECT_EQ(noted.facts.number("end_cursor_shape"), noted.facts.number("start_cursor_shape"));
  EXPECT_TRUE(testing::screens_match(noted.before, noted.after));
}

// The profile form that both programs write: "# " comment lines naming the capture, one
// blank line, then every key in the written order as "key = value" in its value form;
// every line ends in CR LF.
void expect_profile_form(const std::string& text) {
  const std::string hex = "0x[0-9A-F]{2}";
  const std::string count = "(0|[1-9][0-9]*)";
  const std::map<std::string, std::string> forms = {
      {"model_byte", hex},
      {"equipment_low", hex},
      {"equipment_high", hex},
      {"ega_info", hex},
      {"adapter", "(mda|cga|ega|ega-ecd|vga|mcga)"},
      {"monitor", "(colour|green)"},  // what the adapter comes with: DOS cannot see it
      {"dos_version", "[0-9]+\\.[0-9]{2}"},
      {"cpu", "(8086|80186|80286|80386)"},
      {"protected_mode", "(yes|no)"},
      {"date", "[0-9]{4}-[0-9]{2}-[0-9]{2}"},
  };
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  ASSERT_EQ(at, text.size()) << "text after the last CR LF:\n" << text;
  ASSERT_EQ(lines.size(), 3u + PROFILE_KEY_COUNT) << text;
  EXPECT_TRUE(
      std::regex_match(lines[0], std::regex(std::string("# Captured by ORVANDEL\\.COM ") +
                                            PROGRAM_VERSION + " under DOS [0-9]+\\.[0-9]{2}\\.")))
      << lines[0];
  EXPECT_EQ(lines[1].substr(0, 2), "# ");
  EXPECT_EQ(lines[2], "");
  for (int key = 0; key < PROFILE_KEY_COUNT; ++key) {
    const std::string name(PROFILE_SCHEMA[key].name);
    const auto form = forms.find(name);
    const std::string value = form != forms.end() ? form->second : count;
    EXPECT_TRUE(std::regex_match(lines[3 + key], std::regex(name + " = " + value)))
        << lines[3 + key];
  }
}

Machine loaded_profile(const std::string& path) {
  const profile::ProfileResult result = commands::load_profile(path, {});
  EXPECT_TRUE(result) << fault_line(result.fault());
  return result ? *result : default_machine();
}

// A captured profile describes the machine that ORVFACTS.COM noted just before or after
// the capture (the BIOS is asked for extended memory only on an AT). Answers the capture,
// on the noted date should midnight have passed between the two.
Machine expect_describes(Machine captured, const Facts& facts) {
  Machine noted = machine_of(facts);
  if (noted.model_byte != PC_MODEL_AT) noted.extended_memory_kb = 0;
  const auto same_day = [](const CalendarDate& a, const CalendarDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
  };
  if (!same_day(captured.date, noted.date)) {
    std::cout << "midnight passed between the capture and the noted facts\n";
    captured.date = noted.date;
  }
  EXPECT_EQ(captured, noted);
  return captured;
}

// The report of the captured profile on the simulated PC is the DOS screen, cell by cell.
void expect_capture_replays(const DosboxRun& run, const Machine& captured) {
  testing::install_test_machine(expect_describes(captured, run.facts));
  run_report();
  EXPECT_TRUE(testing::screens_match(simulated::screen(), dos_screen(run)));
}

// The rows of the screen as text, code page 437 bytes, trailing blanks kept.
std::string screen_text(const DosboxRun& run) {
  const simulated::Screen screen = dos_screen(run);
  std::string text;
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row)
    text += testing::row_text(screen, row) + '\n';
  return text;
}

// The report ORVANDEL.COM left is the core's screen for the noted facts, and it ended as it
// should, its saved image the screen.
void expect_paints_core_screen(const DosboxRun& run) {
  const simulated::Screen expected = core_screen(run);
  EXPECT_TRUE(testing::screens_match(expected, dos_screen(run)));
  expect_clean_end(run, expected);
  EXPECT_EQ(run.saved_image, run.screen_bytes)
      << "ORVANDELMUIR_SCREEN image differs from the screen";
}

// Runs ORVANDEL /D > M.INI, then the report, whose notes are the run's.
const std::string CAPTURE_THEN_REPORT =
    "ORVFACTS.COM ORVANDEL.COM /D > M.INI\n" + keep_notes_as("CAPTURE") + "ORVFACTS.COM";

// ORVANDEL /D of CAPTURE_THEN_REPORT left the display alone, and its profile describes the
// machine and replays the report.
void expect_capture_replays_the_report(const DosboxRun& run) {
  SCOPED_TRACE("ORVANDEL /D > M.INI");
  const NotedCommand capture = noted_command(run, "CAPTURE");
  EXPECT_EQ(capture.facts.number("exit_status"), 0);
  expect_display_untouched(capture);
  const std::string profile_text = run.file("M.INI");
  expect_profile_form(profile_text);
  std::cout << "M.INI of " << run.work_dir << ":\n" << profile_text;
  expect_capture_replays(run, loaded_profile(run.work_dir + "/M.INI"));
}

class DosboxMachine : public ::testing::TestWithParam<const char*> {};

TEST_P(DosboxMachine, PaintsTheCoreScreenAndItsCaptureReplaysIt) {
  const DosboxRun run = run_dosbox(GetParam(), dosbox(GetParam()), CAPTURE_THEN_REPORT);
  EXPECT_EQ(run.number("dos_version_ax"), 0x0005) << "DOSBox answers DOS 5.00";
  expect_paints_core_screen(run);
  expect_capture_replays_the_report(run);
}

INSTANTIATE_TEST_SUITE_P(MachineTypes, DosboxMachine,
                         ::testing::Values("svga_s3", "vgaonly", "ega", "cga", "hercules", "tandy",
                                           "pcjr"),
                         testing::CaseName());

struct StartCase {
  const char* machine;
  const char* mode;
};

void PrintTo(const StartCase& run_case, std::ostream* out) {
  *out << run_case.machine << " from mode " << run_case.mode;
}

class DosboxStartMode : public ::testing::TestWithParam<StartCase> {};

// A start mode that the set-up must switch away from is set again at the end, which
// blanks the report: at the console the report stays until a key is pressed, and the
// saved image holds it as it stood; with input redirected no key is awaited. A capture in
// that mode before the console run leaves the display alone and replays the run.
TEST_P(DosboxStartMode, ReportStaysUntilAKeyThenTheStartModeIsSetAgain) {
  const StartCase start = GetParam();
  for (const bool console : {true, false}) {
    const std::string command = std::string("ORVFACTS.COM ORVANDEL.COM K M") + start.mode;
    const std::string capture = std::string("ORVFACTS.COM ORVANDEL.COM M") + start.mode +
                                " /D > M.INI\n" + keep_notes_as("CAPTURE");
    const DosboxRun run =
        run_dosbox(std::string("mode_") + start.mode + "_" + start.machine +
                       (console ? "_console" : "_no_input"),
                   dosbox(start.machine), console ? capture + command : command + " < NUL");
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
    if (console) {
      SCOPED_TRACE("ORVANDEL /D > M.INI");
      expect_display_untouched(noted_command(run, "CAPTURE"));
      expect_capture_replays(run, loaded_profile(run.work_dir + "/M.INI"));
    }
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
  const DosboxRun run = run_dosbox(std::string("cpu_") + GetParam(), dosbox("svga_s3", GetParam()));
  EXPECT_EQ(cpu_of(run.facts), CPU_80386);
  EXPECT_FALSE(protected_mode_of(run.facts)) << "protection enabled";
  EXPECT_TRUE(testing::screens_match(core_screen(run), dos_screen(run)));
}

INSTANTIATE_TEST_SUITE_P(CpuTypes, DosboxCpu,
                         ::testing::Values("386", "386_slow", "486_slow", "pentium_slow",
                                           "386_prefetch"),
                         testing::CaseName());

// A processor DOSBox-X emulates, with the class ORVANDEL.COM must find and the words its
// processor line gives it.
struct ProcessorCase {
  const char* cputype;
  Cpu cpu;
  const char* words;
};

const ProcessorCase PROCESSORS[] = {
    {"8086", CPU_8086, "8086 or 8088"},
    {"80186", CPU_80186, "80186 or 80188"},
    {"286", CPU_80286, "80286"},
    {"386", CPU_80386, "80386"},
};

struct DosboxXCase {
  ProcessorCase processor;
  const char* machine;
  std::string name;
};

void PrintTo(const DosboxXCase& run_case, std::ostream* out) {
  *out << run_case.name;
}

// Every processor on every display DOSBox-X emulates in text: the colour adapters, and the
// monochrome ones in mode 7.
std::vector<DosboxXCase> dosbox_x_cases() {
  std::vector<DosboxXCase> cases;
  for (const ProcessorCase& processor : PROCESSORS) {
    for (const char* machine : {"cga", "ega", "vgaonly", "svga_s3", "mcga", "hercules", "mda"}) {
      cases.push_back({processor, machine, std::string(processor.cputype) + "_" + machine});
    }
  }
  return cases;
}

class DosboxX : public ::testing::TestWithParam<DosboxXCase> {};

// The processor test tells each class apart with the real instructions, and the report
// names it; on the 8086 the capture of /D replays the report too.
TEST_P(DosboxX, PaintsTheCoreScreenForEveryProcessor) {
  const DosboxXCase& run_case = GetParam();
  const bool on_8086 = run_case.processor.cpu == CPU_8086;
  const DosboxRun run = run_dosbox(
      run_case.name, {testing::Emulator::dosbox_x, run_case.machine, run_case.processor.cputype},
      on_8086 ? CAPTURE_THEN_REPORT : "ORVFACTS.COM");
  EXPECT_EQ(cpu_of(run.facts), run_case.processor.cpu);
  EXPECT_FALSE(protected_mode_of(run.facts)) << "protection enabled";
  expect_paints_core_screen(run);
  const std::string text = screen_text(run);
  EXPECT_NE(text.find(std::string("CPU is an ") + run_case.processor.words), std::string::npos)
      << text;
  if (on_8086) expect_capture_replays_the_report(run);
}

INSTANTIATE_TEST_SUITE_P(ProcessorsAndDisplays, DosboxX, ::testing::ValuesIn(dosbox_x_cases()),
                         testing::CaseName());

struct ImageFault {
  const char* name;
  std::string screen_image;  // the value of ORVANDELMUIR_SCREEN
  const char* message;
};

// A screen image that cannot be written is one line on row 24, below the report, which
// keeps rows 1 to 23 as painted; the run ends with status 1.
TEST(DosboxScreenImage, FaultIsReportedBelowTheReport) {
  const ImageFault faults[] = {
      {"missing_drive", "Q:\\ORV.BIN",
       "orvandel: cannot write the screen image Q:\\ORV.BIN: path not found"},
      {"missing_folder", "C:\\NOWHERE\\ORV.BIN",
       "orvandel: cannot write the screen image C:\\NOWHERE\\ORV.BIN: path not found"},
      {"value_too_long", "C:\\" + std::string(130, 'A'),
       "orvandel: ORVANDELMUIR_SCREEN is longer than 127 characters"},
  };
  for (const ImageFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const DosboxRun run = run_dosbox(std::string("image_") + fault.name, dosbox("svga_s3"),
                                     "ORVFACTS.COM", fault.screen_image);
    EXPECT_EQ(run.number("exit_status"), 1);
    const simulated::Screen shown = dos_screen(run);
    simulated::Screen expected = core_screen(run);
    for (int row = 24; row <= simulated::SCREEN_ROWS; ++row) {  // the rows for messages
      for (int column = 1; column <= simulated::SCREEN_COLUMNS; ++column) {
        expected.cells[row - 1][column - 1] = shown.cells[row - 1][column - 1];
      }
    }
    expected.cursor_row = shown.cursor_row;
    expected.cursor_column = shown.cursor_column;
    EXPECT_TRUE(testing::screens_match(expected, shown)) << "rows 1 to 23 changed";
    std::string row_24 = testing::row_text(shown, 24);
    row_24.erase(row_24.find_last_not_of(' ') + 1);
    EXPECT_EQ(row_24, fault.message);
    EXPECT_EQ(run.saved_image, "") << "an image was written";
  }
}

const std::string FATAL_MESSAGE =
    "Illegal function call in module ORVANDEL at address [0-9A-F]{4}:[0-9A-F]{4}";
const std::regex FATAL_LINE(FATAL_MESSAGE);

// ORVFATAL.COM gives the console a colour it cannot take: fatal error 5.
TEST(DosboxFatalStop, OutputNotTheConsoleGetsTheMessageLineAndNoKeyIsAwaited) {
  const DosboxRun run =
      run_dosbox("fatal_redirected", dosbox("svga_s3"), "ORVFACTS.COM ORVFATAL.COM > STDOUT.TXT");
  EXPECT_TRUE(std::regex_match(run.standard_output, std::regex("\r\n" + FATAL_MESSAGE + "\r\n")))
      << run.standard_output;
  EXPECT_EQ(run.number("exit_status"), 5);
  EXPECT_EQ(run.number("end_cursor_shape"), run.number("start_cursor_shape"));
}

TEST(DosboxFatalStop, InputNotTheConsoleShowsTheMessageAndAwaitsNoKey) {
  const DosboxRun run =
      run_dosbox("fatal_no_input", dosbox("svga_s3"), "ORVFACTS.COM ORVFATAL.COM K < NUL");
  const std::string text = screen_text(run);
  EXPECT_TRUE(std::regex_search(text, FATAL_LINE)) << text;
  EXPECT_EQ(text.find(KEY_PROMPT), std::string::npos) << text;
  EXPECT_EQ(run.number("keys_waiting"), 1) << "the key put in the buffer was read";
  EXPECT_EQ(run.number("exit_status"), 5);
}

TEST(DosboxFatalStop, OnTheConsoleAsksForOneKeyAndTakesIt) {
  const DosboxRun run =
      run_dosbox("fatal_console", dosbox("svga_s3"), "ORVFACTS.COM ORVFATAL.COM K");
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

// Every line ends in CR LF and the text ends with one.
bool has_dos_line_ends(const std::string& text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return false;
  }
  return text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
}

// One run for the switches: /? and /d with their output redirected, then a bad switch in a
// freshly set mode 3 (a blank screen), whose message goes to standard error, the console.
TEST(DosboxSwitches, AnswerWithoutPaintingTheReport) {
  const DosboxRun run =
      run_dosbox("switches", dosbox("svga_s3"),
                 "ORVFACTS.COM ORVANDEL.COM /? > USAGE.TXT\n" + keep_notes_as("HELP") +
                     "ORVFACTS.COM ORVANDEL.COM /d > LOWER.INI\n" + keep_notes_as("LOWER") +
                     "ORVFACTS.COM ORVANDEL.COM M3 /X > BAD.TXT");
  EXPECT_EQ(run.file("ORV.BIN"), "") << "a screen image was saved, so a report ran";
  {
    SCOPED_TRACE("ORVANDEL /?");
    const NotedCommand usage = noted_command(run, "HELP");
    EXPECT_EQ(usage.facts.number("exit_status"), 0);
    expect_display_untouched(usage);
    const std::string text = run.file("USAGE.TXT");
    // The version and what the program does, the switches, the variable, the errorlevels
    // and what a plain redirection gives.
    for (const std::string& said :
         {"ORVANDEL " + std::string(PROGRAM_VERSION) + ": this PC's configuration",
          std::string("ORVANDEL [/T] [/S FILE]"), std::string("ORVANDEL /D "),
          std::string("ORVANDEL /? "), std::string("\r\n  /T "), std::string("\r\n  /S FILE "),
          std::string("\r\n  /D "), std::string("SET ORVANDELMUIR_SCREEN=FILE"),
          std::string("Plain ORVANDEL > FILE paints the screen and writes nothing to FILE"),
          std::string("Errorlevel: 0 done; 1 "), std::string("\r\n2 "),
          std::string("\r\n5, 6 or 39 ")}) {
      EXPECT_NE(text.find(said), std::string::npos) << said << " in\n" << text;
    }
    EXPECT_TRUE(has_dos_line_ends(text)) << text;
    // 79 characters at most: a line of 80 on an 80-column console would add a blank one.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 80u) << line;  // with its CR
    }
  }
  {
    SCOPED_TRACE("ORVANDEL /d");
    const NotedCommand lower = noted_command(run, "LOWER");
    EXPECT_EQ(lower.facts.number("exit_status"), 0);
    expect_display_untouched(lower);
    expect_profile_form(run.file("LOWER.INI"));
    expect_describes(loaded_profile(run.work_dir + "/LOWER.INI"), lower.facts);
  }
  SCOPED_TRACE("ORVANDEL /X");
  EXPECT_EQ(run.number("exit_status"), 2);
  EXPECT_EQ(run.number("end_mode"), 3);
  EXPECT_EQ(run.standard_output, "");
  EXPECT_EQ(run.file("BAD.TXT"), "") << "standard output holds the message";
  // The message starts on a fresh line, as every message of the program's own does.
  simulated::Screen expected;
  for (const auto& [row, line] : {std::pair{2, std::string("orvandel: unknown switch /X")},
                                  std::pair{3, std::string("Try 'ORVANDEL /?'.")}}) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      expected.cells[row - 1][i].glyph = static_cast<std::uint8_t>(line[i]);
    }
  }
  expected.cursor_row = 4;
  expected.cursor_column = 1;
  EXPECT_TRUE(testing::screens_match(expected, dos_screen(run)));
}

// The text /T writes, read as the Linux program writes it into a pipe: code page 437 shown
// as Unicode, LF line ends. Answers "" and fails when a line does not end in CR LF.
std::string text_as_piped(const std::string& dos_text) {
  EXPECT_TRUE(dos_text.empty() || has_dos_line_ends(dos_text)) << dos_text;
  std::string text;
  for (const char c : dos_text) {
    if (c == '\r') continue;
    if (c == '\n') {
      text += '\n';
    } else {
      text += terminal::cp437_to_utf8(static_cast<std::uint8_t>(c));
    }
  }
  return text;
}

// The report of the profile, as the Linux program writes it into a pipe.
std::string linux_piped_report(const std::string& profile, const std::string& folder) {
  const testing::ProgramRun report =
      testing::run_program({"--machine", profile}, {"LANG=C.UTF-8", "LC_ALL=C.UTF-8"}, folder);
  EXPECT_EQ(report.status, 0) << report.err;
  return report.out;
}

class DosboxText : public ::testing::TestWithParam<const char*> {};

// ORVANDEL /T writes the lines the Linux program writes into a pipe for the profile
// ORVANDEL /D captured on the same machine, in code page 437 with CR LF, and paints the
// report too; in a start mode that the end sets again, the text is the report as it stood.
// At the console /T writes nothing more, and a plain ORVANDEL > FILE writes nothing to the
// file.
TEST_P(DosboxText, IsTheLinuxProgramsPipedReportOfTheCapturedProfile) {
  const std::string mode = GetParam();
  const std::string start = mode.empty() ? "" : " M" + mode;
  const DosboxRun run =
      run_dosbox("text" + mode, dosbox("svga_s3"),
                 "ORVFACTS.COM ORVANDEL.COM" + start + " /D > P.INI\n" + keep_notes_as("CAPTURE") +
                     "ORVFACTS.COM ORVANDEL.COM" + start + " /T > T.TXT\n" + keep_notes_as("TEXT") +
                     // at the console, where the report stays (no key is awaited)
                     (mode.empty() ? "ORVFACTS.COM ORVANDEL.COM /T\n" + keep_notes_as("CONSOLE")
                                   : std::string()) +
                     "ORVFACTS.COM ORVANDEL.COM" + start + " > PLAIN.TXT",
                 "");
  const NotedCommand text = noted_command(run, "TEXT");
  EXPECT_EQ(text.facts.number("exit_status"), 0);
  const std::string dos_text = run.file("T.TXT");
  EXPECT_EQ(text_as_piped(dos_text), linux_piped_report(run.work_dir + "/P.INI", run.work_dir))
      << dos_text;
  EXPECT_EQ(run.number("exit_status"), 0);
  EXPECT_EQ(run.file("PLAIN.TXT"), "") << "a plain redirection got the report";
  if (mode.empty()) {  // each painted the report, which stays
    const simulated::Screen expected = core_screen(run);
    EXPECT_TRUE(testing::screens_match(expected, dos_screen(run)));
    EXPECT_TRUE(testing::screens_match(expected, text.after)) << "/T painted no report";
    const NotedCommand console = noted_command(run, "CONSOLE");
    EXPECT_EQ(console.facts.number("exit_status"), 0);
    EXPECT_TRUE(testing::screens_match(expected, console.after)) << "/T at the console";
  }
}

INSTANTIATE_TEST_SUITE_P(StartModes, DosboxText, ::testing::Values("", "1"),
                         [](const ::testing::TestParamInfo<const char*>& run_case) {
                           return std::string(*run_case.param ? "mode_" : "mode_3") +
                                  run_case.param;
                         });

// /S FILE saves the image the variable saves, and wins over it: the variable's file is not
// written then. With the variable unset altogether, the report ends as it should and writes
// no file.
TEST(DosboxScreenImage, SwitchSavesTheVariablesImageAndWinsOverIt) {
  const DosboxRun run = run_dosbox("image_switch", dosbox("svga_s3"),
                                   "ORVFACTS.COM\n" + keep_notes_as("VAR") +
                                       "REN ORV.BIN V.BIN\nORVFACTS.COM ORVANDEL.COM /S C:\\S.BIN");
  EXPECT_EQ(noted_command(run, "VAR").facts.number("exit_status"), 0);
  EXPECT_EQ(run.number("exit_status"), 0);
  EXPECT_TRUE(run.file("S.BIN") == run.screen_bytes) << "S.BIN is not the screen";
  EXPECT_TRUE(run.file("S.BIN") == run.file("V.BIN")) << "the two images differ";
  EXPECT_FALSE(std::filesystem::exists(run.work_dir + "/ORV.BIN")) << "the variable was used";
}

TEST(DosboxScreenImage, VariableUnsetSavesNothing) {
  const DosboxRun run = run_dosbox("image_unset", dosbox("svga_s3"), "ORVFACTS.COM", "");
  const simulated::Screen expected = core_screen(run);
  EXPECT_TRUE(testing::screens_match(expected, dos_screen(run)));
  expect_clean_end(run, expected);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(run.work_dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".COM") left.push_back(name);
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"FACTS.TXT", "SCREEN.BIN", "START.BIN", "dosbox.conf",
                                            "dosbox.log"}));
}

// What ORVANDELMUIR_SCREEN (or /S) may name besides a file, and what becomes of the run.
enum class Outlet { console, device, null_device };

struct OutletCase {
  const char* name;   // its notes' name: at most 7 letters, none a device's
  const char* value;  // ORVANDELMUIR_SCREEN, or /S's FILE
  bool by_switch;
  Outlet outlet;
};

// DOS asks the device (IOCTL 4400h) what a name leads to, whatever its spelling. The
// console is refused before the report, any other device after it, with errorlevel 2 and
// 1; NUL is written through. Devices as each emulator has them: DOSBox's CON, NUL, LPT1 and
// COM1, DOSBox-X's AUX too (neither has PRN).
void expect_outlets(const testing::EmulatedPc& pc, const std::vector<OutletCase>& cases) {
  SCOPED_TRACE(pc.emulator == testing::Emulator::dosbox_x ? "DOSBox-X" : "DOSBox");
  std::string command;
  for (const OutletCase& c : cases) {
    command += c.by_switch ? std::string("SET ORVANDELMUIR_SCREEN=C:\\ORV.BIN\n") +
                                 "ORVFACTS.COM ORVANDEL.COM M3 /S " + c.value + "\n"
                           : std::string("SET ORVANDELMUIR_SCREEN=") + c.value +
                                 "\nORVFACTS.COM ORVANDEL.COM M3\n";
    command += keep_notes_as(c.name);
  }
  const DosboxRun run =
      run_dosbox("image_outlets", pc,
                 command + "SET ORVANDELMUIR_SCREEN=\nORVFACTS.COM ORVANDEL.COM /? > USAGE.TXT");
  for (const OutletCase& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.by_switch ? " by /S" : " by the variable"));
    const NotedCommand noted = noted_command(run, c.name);
    const std::string message = std::string("orvandel: cannot write the screen image ") + c.value;
    switch (c.outlet) {
      case Outlet::console: {
        EXPECT_EQ(noted.facts.number("exit_status"), 2);
        simulated::Screen expected;  // the blank screen of mode 3, and the two lines
        const std::string lines[] = {message + ": it is the console", "Try 'ORVANDEL /?'."};
        for (int row = 2; row <= 3; ++row) {
          const std::string& line = lines[row - 2];
          for (std::size_t i = 0; i < line.size(); ++i) {
            expected.cells[row - 1][i].glyph = static_cast<std::uint8_t>(line[i]);
          }
        }
        expected.cursor_row = 4;
        expected.cursor_column = 1;
        EXPECT_TRUE(testing::screens_match(expected, noted.after)) << "a report was painted";
        break;
      }
      case Outlet::device: {
        EXPECT_EQ(noted.facts.number("exit_status"), 1);
        std::string row_24 = testing::row_text(noted.after, 24);
        row_24.erase(row_24.find_last_not_of(' ') + 1);
        EXPECT_EQ(row_24, message + ": is a device, not a file");
        EXPECT_NE(testing::row_text(noted.after, 2).find("Orvandelmuir v"), std::string::npos);
        break;
      }
      case Outlet::null_device:
        EXPECT_EQ(noted.facts.number("exit_status"), 0);
        EXPECT_EQ(testing::row_text(noted.after, 24), std::string(80, ' '));
        break;
    }
    // No device's name became a file on drive C:, and /S kept the variable's file unwritten.
    std::string file = c.value;
    if (file.rfind("C:\\", 0) == 0) file = file.substr(3);
    std::transform(file.begin(), file.end(), file.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    EXPECT_FALSE(std::filesystem::exists(run.work_dir + "/" + file)) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(run.work_dir + "/ORV.BIN"));
}

TEST(DosboxScreenImage, ConsoleAndDevicesAreRefusedAndNulTakesTheImage) {
  expect_outlets(dosbox("svga_s3"), {
                                        {"CONSA", "CON", false, Outlet::console},
                                        {"CONSB", "con.bin", false, Outlet::console},
                                        {"CONSC", "C:\\CON", true, Outlet::console},
                                        {"PRINTER", "LPT1", false, Outlet::device},
                                        {"PORTBIN", "lpt1.bin", true, Outlet::device},
                                        {"SERIAL", "COM1.BIN", false, Outlet::device},
                                        {"NULLA", "NUL", false, Outlet::null_device},
                                        {"NULLB", "C:\\NUL.BIN", true, Outlet::null_device},
                                    });
  expect_outlets({testing::Emulator::dosbox_x, "svga_s3", "386"},
                 {
                     {"AUXA", "AUX", false, Outlet::device},
                     {"AUXB", "aux.txt", true, Outlet::device},
                     {"CONSA", "CON", true, Outlet::console},
                 });
}

// DOS keeps no identity of a file, so a name whose file has the drive, date, time and size
// of the file a standard stream is open to is taken for that file and refused after the
// report, as the Linux program refuses it: the text of /T goes on to the file standard
// output goes to, and the file standard input comes from is left alone. A file of another
// size beside them is written.
TEST(DosboxScreenImage, FilesOfTheStandardStreamsAreRefused) {
  const std::string folder = std::string(ORV_DOS_DIR) + "/dosbox/image_streams_files";
  std::filesystem::create_directories(folder);
  const std::string input(100, 'I');
  std::ofstream(folder + "/IN.TXT", std::ios::binary) << input;
  const DosboxRun run = run_dosbox(
      "image_streams", dosbox("svga_s3"),
      "ORVFACTS.COM ORVANDEL.COM /T /S C:\\OUT.TXT > OUT.TXT\n" + keep_notes_as("OUTPUT") +
          "ORVFACTS.COM ORVANDEL.COM /S IN.TXT < IN.TXT\n" + keep_notes_as("INPUT") +
          "ORVFACTS.COM ORVANDEL.COM /T /S C:\\OTHER.BIN > OTHER.TXT",
      "C:\\ORV.BIN", {folder + "/IN.TXT"});
  const auto message_of = [](const NotedCommand& noted) {
    std::string row_24 = testing::row_text(noted.after, 24);
    return row_24.erase(row_24.find_last_not_of(' ') + 1);
  };
  const NotedCommand output = noted_command(run, "OUTPUT");
  EXPECT_EQ(output.facts.number("exit_status"), 1);
  EXPECT_EQ(message_of(output),
            "orvandel: cannot write the screen image C:\\OUT.TXT: it is standard output");
  EXPECT_EQ(run.file("OUT.TXT"), run.file("OTHER.TXT")) << "the text is not the report's";
  const NotedCommand input_run = noted_command(run, "INPUT");
  EXPECT_EQ(input_run.facts.number("exit_status"), 1);
  EXPECT_EQ(message_of(input_run),
            "orvandel: cannot write the screen image IN.TXT: it is standard input");
  EXPECT_EQ(run.file("IN.TXT"), input);
  EXPECT_EQ(run.number("exit_status"), 0);
  EXPECT_TRUE(run.file("OTHER.BIN") == run.screen_bytes) << "OTHER.BIN is not the screen";
  EXPECT_NE(run.file("OTHER.TXT"), "");
}

// A 360 KB diskette image, FAT12, with the host's files under their DOS names; answers its
// path. The image is made in the folder, with mtools and dosfstools as the package's are.
std::string make_diskette(const std::string& folder, const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& files) {
  const std::string image = folder + "/" + name;
  std::string command = "export MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null; rm -f '" + image +
                        "' && " ORV_MKFS_FAT " -C '" + image + "' 360 > /dev/null";
  for (const auto& [dos_name, path] : files) {
    command += " && " ORV_MCOPY " -i '" + image + "' '" + path + "' '::" + dos_name + "'";
  }
  EXPECT_EQ(testing::run_command(command).status, 0) << command;
  return image;
}

// The file on the image, "" when it is not there.
std::string diskette_file(const std::string& image, const std::string& name) {
  const testing::CommandRun copied =
      testing::run_command("MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null " ORV_MCOPY " -n -i '" + image +
                           "' '::" + name + "' - 2>/dev/null");
  return copied.output;
}

// The image's file names, sorted, and a check of its file system.
std::string diskette_names(const std::string& image) {
  const testing::CommandRun listed = testing::run_command(
      "MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null " ORV_MDIR " -b -i '" + image + "' :: | sort");
  EXPECT_EQ(testing::run_command(ORV_FSCK_FAT " -n '" + image + "' > /dev/null").status, 0)
      << image << " has faults";
  return listed.output;
}

std::string file_of(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The image goes whole or not at all: on a full diskette the old file stays as it was and
// no spare file is left; a read-only file and a file in the spare name's way are never
// touched; otherwise the old file is replaced whole, and the spare file is gone.
TEST(DosboxScreenImage, IsWrittenWholeOrNotAtAll) {
  const std::string folder = std::string(ORV_DOS_DIR) + "/dosbox/image_whole_files";
  std::filesystem::create_directories(folder);
  const std::string old_image(3000, 'R');
  const std::string read_only(3000, 'O');
  const std::string taken(3000, 'T');
  const std::string in_the_way(100, 'W');
  // A diskette with 2 KB left besides the old 3,000-byte image: the new one needs 4 KB.
  std::string full =
      make_diskette(folder, "FULL.IMG", {{"REPORT.BIN", file_of(folder + "/r", old_image)}});
  const testing::CommandRun free_bytes =
      testing::run_command("MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null " ORV_MDIR " -i '" + full +
                           "' :: | sed -n 's/ bytes free//p' | tr -dc 0-9");
  const long filler = std::stol(free_bytes.output) - 2048;
  full = make_diskette(folder, "FULL.IMG",
                       {{"REPORT.BIN", folder + "/r"},
                        {"FILLER.BIN", file_of(folder + "/f", std::string(filler, 'F'))}});
  const std::string room = make_diskette(folder, "ROOM.IMG",
                                         {{"REPORT.BIN", folder + "/r"},
                                          {"READONLY.BIN", file_of(folder + "/o", read_only)},
                                          {"TAKEN.BIN", file_of(folder + "/t", taken)},
                                          {"TAKEN.$$$", file_of(folder + "/w", in_the_way)}});
  ASSERT_EQ(testing::run_command("MTOOLS_SKIP_CHECK=1 MTOOLSRC=/dev/null " ORV_MATTRIB " -i '" +
                                 room + "' +r ::READONLY.BIN")
                .status,
            0);
  const DosboxRun run =
      run_dosbox("image_whole", dosbox("svga_s3"),
                 "imgmount a C:\\FULL.IMG -t floppy\nimgmount b C:\\ROOM.IMG -t floppy\n"
                 "ORVFACTS.COM ORVANDEL.COM /S A:\\REPORT.BIN\n" +
                     keep_notes_as("FULL") + "ORVFACTS.COM ORVANDEL.COM /S B:\\READONLY.BIN\n" +
                     keep_notes_as("RDONLY") + "ORVFACTS.COM ORVANDEL.COM /S B:\\TAKEN.BIN\n" +
                     keep_notes_as("TAKEN") + "ORVFACTS.COM ORVANDEL.COM /S B:\\NEW.$$$\n" +
                     keep_notes_as("SPARE") + "ORVFACTS.COM ORVANDEL.COM /S B:\\REPORT.BIN",
                 "C:\\ORV.BIN", {full, room});
  const std::string full_after = run.work_dir + "/FULL.IMG";
  const std::string room_after = run.work_dir + "/ROOM.IMG";
  const auto message_of = [](const NotedCommand& noted) {
    std::string row_24 = testing::row_text(noted.after, 24);
    return row_24.erase(row_24.find_last_not_of(' ') + 1);
  };
  {
    SCOPED_TRACE("a full diskette");
    const NotedCommand noted = noted_command(run, "FULL");
    EXPECT_EQ(noted.facts.number("exit_status"), 1);
    EXPECT_EQ(message_of(noted),
              "orvandel: cannot write the screen image A:\\REPORT.BIN: disk full");
    EXPECT_TRUE(diskette_file(full_after, "REPORT.BIN") == old_image) << "REPORT.BIN changed";
    EXPECT_EQ(diskette_names(full_after), "::/FILLER.BIN\n::/REPORT.BIN\n");
  }
  {
    SCOPED_TRACE("a read-only file");
    const NotedCommand noted = noted_command(run, "RDONLY");
    EXPECT_EQ(noted.facts.number("exit_status"), 1);
    EXPECT_EQ(message_of(noted),
              "orvandel: cannot write the screen image B:\\READONLY.BIN: access denied");
    EXPECT_TRUE(diskette_file(room_after, "READONLY.BIN") == read_only) << "READONLY.BIN changed";
  }
  {
    SCOPED_TRACE("the spare name taken");
    const NotedCommand noted = noted_command(run, "TAKEN");
    EXPECT_EQ(noted.facts.number("exit_status"), 1);
    EXPECT_EQ(message_of(noted),
              "orvandel: a file is in the way of the screen image: B:\\TAKEN.$$$");
    EXPECT_TRUE(diskette_file(room_after, "TAKEN.BIN") == taken) << "TAKEN.BIN changed";
    EXPECT_TRUE(diskette_file(room_after, "TAKEN.$$$") == in_the_way) << "TAKEN.$$$ changed";
  }
  {
    SCOPED_TRACE("a name whose extension is the spare one, and a file replaced");
    EXPECT_EQ(noted_command(run, "SPARE").facts.number("exit_status"), 0);
    EXPECT_TRUE(diskette_file(room_after, "NEW.$$$") == run.file("SPARE1.BIN"))
        << "NEW.$$$ is not the screen";
    EXPECT_EQ(run.number("exit_status"), 0);
    EXPECT_TRUE(diskette_file(room_after, "REPORT.BIN") == run.screen_bytes)
        << "REPORT.BIN is not the screen";
    EXPECT_EQ(diskette_names(room_after),
              "::/NEW.$$$\n::/READONLY.BIN\n::/REPORT.BIN\n::/TAKEN.$$$\n::/TAKEN.BIN\n");
  }
}

// DOS 2.00, the oldest either emulator's DOS reports (ver set 2 0), on DOSBox's 386 and
// DOSBox-X's 8086 (the IBM 5150's case): the report and its capture as on DOS 5. Reporting
// 1.00, the program only says that it needs DOS 2, as on a real DOS 1.
TEST(DosboxDosVersion, RunsOnDosTwoAndSaysSoOnDosOne) {
  for (const testing::EmulatedPc& pc :
       {dosbox("svga_s3"), testing::EmulatedPc{testing::Emulator::dosbox_x, "cga", "8086"}}) {
    const bool x = pc.emulator == testing::Emulator::dosbox_x;
    SCOPED_TRACE(x ? "DOSBox-X, 8086" : "DOSBox, 386");
    const DosboxRun run =
        run_dosbox("dos_2", pc,
                   "ver set 1 0\nORVANDEL.COM > OLD.TXT\nORVANDEL.COM /D > OLD.INI\nver set 2 0\n" +
                       CAPTURE_THEN_REPORT);
    EXPECT_EQ(run.number("dos_version_ax"), 0x0002) << "DOS 2.00";
    expect_paints_core_screen(run);
    expect_capture_replays_the_report(run);
    for (const char* file : {"OLD.TXT", "OLD.INI"}) {
      EXPECT_EQ(run.file(file), "Needs DOS 2.0 or later.\r\n") << file;
    }
  }
}

struct DisketteCase {
  const char* image;
  const char* machine;
};

void PrintTo(const DisketteCase& diskette, std::ostream* out) {
  *out << diskette.image << " on " << diskette.machine;
}

class DosboxDiskette : public ::testing::TestWithParam<DisketteCase> {};

// Each diskette image mounted as drive A:, as a user would: A:ORVANDEL paints the core's
// screen, and A:ORVANDEL /D > C:\P.INI captures the machine that replays it.
TEST_P(DosboxDiskette, RunsFromDriveAAndItsCaptureReplaysTheReport) {
  const DisketteCase diskette = GetParam();
  const DosboxRun run =
      run_dosbox(std::string("diskette_") + diskette.image, dosbox(diskette.machine),
                 std::string("imgmount a C:\\") + diskette.image +
                     " -t floppy\nA:ORVANDEL /D > C:\\P.INI\nORVFACTS.COM A:\\ORVANDEL.COM",
                 "C:\\ORV.BIN", {std::string(ORV_DOS_DIR) + "/" + diskette.image});
  expect_paints_core_screen(run);
  const std::string profile = run.file("P.INI");
  expect_profile_form(profile);
  expect_capture_replays(run, loaded_profile(run.work_dir + "/P.INI"));
}

INSTANTIATE_TEST_SUITE_P(Images, DosboxDiskette,
                         ::testing::Values(DisketteCase{"ORV360.IMG", "cga"},
                                           DisketteCase{"ORV1440.IMG", "svga_s3"}),
                         [](const ::testing::TestParamInfo<DisketteCase>& run_case) {
                           std::string name = run_case.param.image;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace orv
