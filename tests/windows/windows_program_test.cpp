// The Windows program under Wine: every shipped profile paints the same 4000 bytes as the
// Linux program; --describe round-trips; bad invocations are refused in the same words;
// the host's facts are what Win32 answers our own questions; files are written whole or
// not at all.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "profile/parser.h"
#include "support/bar_label.h"
#include "support/png_picture.h"
#include "support/program_run.h"
#include "support/program_test.h"
#include "support/source_files.h"
#include "support/terminal_grid.h"
#include "support/terminal_run.h"
#include "windows/host/rules.h"
#include "windows_program.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::read_file;
using testing::WINDOWS_TREE;
using testing::WindowsProgram;

// The cell where two screen images first differ, for the failure's message.
std::string first_difference(const std::string& expected, const std::string& actual) {
  // Equal sizes are settled first because the loop indexes both strings with one position.
  if (expected.size() != actual.size()) {
    return std::to_string(actual.size()) + " bytes, not " + std::to_string(expected.size());
  }
  for (std::size_t at = 0; at < expected.size(); ++at) {
    if (expected[at] == actual[at]) continue;
    // A cell is two bytes, glyph then attribute, and a row is 80 cells. Byte 163 is cell 81, an
    // odd byte, and is reported as "row 2, column 2: the attribute".
    const std::size_t cell = at / 2;
    return "row " + std::to_string(cell / 80 + 1) + ", column " + std::to_string(cell % 80 + 1) +
           (at % 2 == 0 ? ": the glyph" : ": the attribute");
  }
  return "";
}

TEST_F(WindowsProgram, EveryShippedProfileGivesTheLinuxProgramsImage) {
  int profiles = 0;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(testing::source_path("machines"))) {
    if (entry.path().extension() != ".ini") continue;
    ++profiles;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string linux_image = image_of({"--machine", entry.path().string()});
    // 80 columns by 25 rows by 2 bytes is 4000. Checking the Linux image first keeps two equally
    // empty or short images from counting as a match.
    ASSERT_EQ(linux_image.size(), 4000u);
    const std::string windows_image = windows_image_of({"--machine", entry.path().string()});
    // The comparison is made outside the macro so that a failure names the differing cell instead
    // of printing two strings of 4000 raw bytes.
    EXPECT_TRUE(windows_image == linux_image) << first_difference(linux_image, windows_image);
  }
  // Guards the loop itself: with a wrong folder or extension it would compare few profiles or none
  // and still pass.
  EXPECT_GT(profiles, 20);
}

TEST_F(WindowsProgram, IntoAFileTheScreenIsTheLinuxProgramsText) {
  for (const char* color : {"--color=never", "--color=always"}) {
    SCOPED_TRACE(color);
    const std::vector<std::string> arguments = {"-m", "ibm-pc-xt-5160", color};
    const ProgramRun on_linux = run(arguments, {"LANG=C.UTF-8"});
    const ProgramRun on_windows = run_exe(arguments);
    EXPECT_EQ(on_windows.status, 0) << on_windows.err;
    // Two empty outputs would be equal, so the text has to be there before the comparison proves
    // anything.
    EXPECT_FALSE(on_windows.out.empty());
    EXPECT_EQ(on_windows.out, on_linux.out);
  }
}

TEST_F(WindowsProgram, ShippedMachinesByNameBesideTheProgram) {
  const ProgramRun listed = run_exe({"--list-machines"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, run({"--list-machines"}).out);
  // The Windows program gets only the name and must find the profile itself, while the Linux
  // program gets the source file's path. Equal images show that the name led to the same machine.
  EXPECT_EQ(windows_image_of({"-m", "ibm-pc-at"}),
            image_of({"-m", testing::source_path("machines/ibm-pc-at.ini")}));
}

// As `type profile.ini | orvandelmuir -m -` gives it: Windows ends a pipe by failing the
// read after its last bytes.
TEST_F(WindowsProgram, ProfileThroughAWindowsPipeIsReadWhole) {
  const std::string profile = testing::source_path("machines/ibm-pc-at.ini");
  const ProgramRun piped = run_windows(
      WINDOWS_TREE + "/orv_pipe_into.exe",
      {profile, WINDOWS_TREE + "/orvandelmuir.exe", "-m", "-", "--screen", path("piped.bin")});
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(read_file(path("piped.bin")), windows_image_of({"-m", profile}));
}

// The libraries Wine loaded for the program, by their names in small letters: those of its
// thread that loaded the program itself (each line begins with its thread's number), not
// those of the processes Wine's server starts beside it.
std::set<std::string> libraries_loaded(const ProgramRun& run) {
  std::set<std::string> libraries;
  std::string thread;
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t loaded = line.find("Loaded L\"");
    if (loaded == std::string::npos) continue;
    const std::string path = line.substr(loaded + 9, line.find('"', loaded + 9) - loaded - 9);
    std::string name = path.substr(path.find_last_of('\\') + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "orvandelmuir.exe") thread = line.substr(0, line.find(':'));
    if (!thread.empty() && line.starts_with(thread + ":")) libraries.insert(name);
  }
  return libraries;
}

// A run of a profile loads no library that only a picture needs (COM's, and what user32,
// winmm and their graphics bring under Wine); the picture loads COM's.
TEST_F(WindowsProgram, OnlyAPictureLoadsThePicturesLibraries) {
  const std::vector<std::string> watched = {"ole32.dll", "user32.dll", "winmm.dll",
                                            "windowscodecs.dll"};
  const auto loaded = [&](std::vector<std::string> arguments) {
    const ProgramRun result = run_exe(arguments, {"WINEDEBUG=+loaddll"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::set<std::string> libraries = libraries_loaded(result);
    EXPECT_TRUE(libraries.contains("kernel32.dll")) << result.err;
    std::vector<std::string> seen;
    std::copy_if(watched.begin(), watched.end(), std::back_inserter(seen),
                 [&](const std::string& library) { return libraries.contains(library); });
    return seen;
  };
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"-m", "ibm-pc-at"},
                                                    {"--list-machines"},
                                                    {"-m", "ibm-pc-at", "--describe"}}) {
    EXPECT_EQ(loaded(arguments), std::vector<std::string>{}) << arguments[0];
  }
  const std::vector<std::string> picture = loaded({"-m", "ibm-pc-at", "--png", path("a.png")});
  EXPECT_NE(std::find(picture.begin(), picture.end(), "ole32.dll"), picture.end());
}

TEST_F(WindowsProgram, DescribedMachinesPaintTheSameScreen) {
  // The empty list passes no -m, so that round describes the host; the other describes a shipped
  // machine.
  for (const std::vector<std::string>& machine :
       {std::vector<std::string>{}, std::vector<std::string>{"-m", "ibm-ps2-model-30"}}) {
    SCOPED_TRACE(machine.empty() ? "the host" : machine[1]);
    std::vector<std::string> describe = machine;
    describe.push_back("--describe");
    const ProgramRun described = run_exe(describe);
    ASSERT_EQ(described.status, 0) << described.err;
    EXPECT_EQ(described.err, "");
    // The stream is a temporary, closed at the end of this statement, so the whole profile is on
    // disk before the next run reads it.
    std::ofstream(path("described.ini")) << described.out;
    // Both calls write the same windows.bin, but each returns the contents as a string, so the
    // order in which they are evaluated does not matter.
    EXPECT_EQ(windows_image_of({"--machine", path("described.ini")}), windows_image_of(machine))
        << described.out;
  }
}

TEST_F(WindowsProgram, BadInvocationsAreRefusedInTheLinuxProgramsWords) {
  const std::vector<std::vector<std::string>> invocations = {
      {"--bogus"},
      {"-x"},
      {"--machine"},
      {"-m"},
      {"--screen="},
      {"--p=a"},
      {"--color=sometimes"},
      {"--phosphor=blue"},
      {"--vers=1"},
      {"--help=now"},
      {"stray"},
      {"--describe", "--list-machines"},
      {"-m", "no-such-machine"},
      {"/x"},  // only "/?" is a switch
  };

  for (const std::vector<std::string>& arguments : invocations) {
    SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
    const ProgramRun on_linux = run(arguments);
    const ProgramRun on_windows = run_exe(arguments);
    EXPECT_EQ(on_windows.status, 2);
    EXPECT_EQ(on_windows.status, on_linux.status);
    EXPECT_EQ(on_windows.out, "");
    EXPECT_EQ(on_windows.err, on_linux.err);
  }
}

// "/?" is --help, as Windows programs take it; the help names the Windows host, and the
// version the licence's file in the zip (ZipHoldsTheProgramWithItsMachinesAndTheReadme).
TEST_F(WindowsProgram, SlashQuestionMarkIsTheHelpOfTheWindowsHost) {
  const ProgramRun help = run_exe({"--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_NE(help.out.find("(the Windows\nhost presented as the PC it would be"), std::string::npos)
      << help.out;
  const ProgramRun slash = run_exe({"/?"});
  EXPECT_EQ(slash.status, 0) << slash.err;
  EXPECT_EQ(slash.out, help.out);
  const ProgramRun version = run_exe({"--version"});
  EXPECT_NE(
      version.out.find("\nLicense MIT: the MIT licence, in LICENSE.txt beside the program.\n"),
      std::string::npos)
      << version.out;
}

// A profile that is not there is said in Windows' own words: Wine's, under Wine ("The system
// cannot find the file specified" on Windows itself).
TEST_F(WindowsProgram, MissingProfileInWindowsOwnWordsAndAFolderRefused) {
  const struct {
    const char* path;
    const char* words;
  } cases[] = {{"C:\\nonexist.ini", "File not found"},
               {"C:\\no-folder\\mine.ini", "Path not found"},
               {"C:\\windows", "is a directory, not a profile"}};
  for (const auto& c : cases) {
    const ProgramRun result = run_exe({"-m", c.path});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, std::string("orvandelmuir: ") + c.path + ": " + c.words + "\n");
  }
}

// Our own questions to Win32, answered as "name value..." lines.
std::map<std::string, std::vector<std::uint64_t>> answers_of(const std::string& text) {
  // The line "version 10 0" becomes answers["version"] = {10, 0}. Reading a line stops at the
  // first word that is not a number, and a name without numbers gets no entry.
  std::map<std::string, std::vector<std::uint64_t>> answers;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    std::uint64_t value = 0;
    while (words >> value) answers[name].push_back(value);
  }
  return answers;
}

// The map is taken by value because operator[] adds an empty list for a name that is absent. at()
// then throws on that list, so an answer the helper program could not print fails the test instead
// of passing as zero.
windows_host::HostReadings readings_of(std::map<std::string, std::vector<std::uint64_t>> answers) {
  windows_host::HostReadings readings;
  readings.diskette_drives = static_cast<int>(answers["diskettes"].at(0));
  readings.serial_ports = static_cast<int>(answers["serial"].at(0));
  readings.printer_ports = static_cast<int>(answers["printers"].at(0));
  readings.fixed_disks = static_cast<int>(answers["fixed_disks"].at(0));
  readings.game_controllers = static_cast<int>(answers["game_controllers"].at(0));
  readings.physical_memory = answers["memory"].at(0);
  const std::vector<std::uint64_t>& version = answers["version"];
  readings.version = windows_host::WindowsVersion{static_cast<std::uint32_t>(version.at(0)),
                                                  static_cast<std::uint32_t>(version.at(1))};
  const std::vector<std::uint64_t>& disk = answers["disk"];
  // The order is that of the printed "disk" line: sectors per cluster, bytes per sector, free
  // clusters, all clusters.
  readings.current_drive = windows_host::DiskFreeCounts{
      static_cast<std::uint32_t>(disk.at(0)), static_cast<std::uint32_t>(disk.at(1)),
      static_cast<std::uint32_t>(disk.at(2)), static_cast<std::uint32_t>(disk.at(3))};
  const std::vector<std::uint64_t>& date = answers["date"];
  readings.date =
      CalendarDate{static_cast<std::uint16_t>(date.at(0)), static_cast<std::uint8_t>(date.at(1)),
                   static_cast<std::uint8_t>(date.at(2))};
  return readings;
}

TEST_F(WindowsProgram, HostIsWhatWin32AnswersOurOwnQuestions) {
  const ProgramRun answered = run_windows(WINDOWS_TREE + "/orv_win32_answers.exe", {});
  ASSERT_EQ(answered.status, 0) << answered.err;
  const Machine expected = windows_host::machine_of(readings_of(answers_of(answered.out)));
  const ProgramRun described = run_exe({"--describe"});
  ASSERT_EQ(described.status, 0) << described.err;
  const profile::ProfileResult read = profile::parse_profile(described.out, expected.date);
  ASSERT_TRUE(read) << read.fault().cause << "\n" << described.out;
  Machine shown = *read;
  // The free space of Wine's drive (the build machine's root) may move between the runs.
  shown.disk.free_clusters = expected.disk.free_clusters;
  EXPECT_EQ(shown, expected) << "Win32 answered:\n"
                             << answered.out << "described:\n"
                             << described.out;
  EXPECT_NE(described.out.find("from this Windows host."), std::string::npos) << described.out;
}

TEST_F(WindowsProgram, FilesAreWrittenWholeOrNotAtAll) {
  const std::string profile = testing::source_path("machines/ibm-pc-at.ini");
  const std::string copy = path("mine.ini");
  // One case aims the image at the profile being read. Working on a copy keeps the source tree's
  // profile intact should the program overwrite it.
  fs::copy_file(profile, copy);
  fs::create_directory(path("folder"));
  std::ofstream(path("old.bin")) << "old";
  const struct {
    const char* name;
    std::string target;
    // Three states: nothing means the write succeeds, a text means a refusal ending in those
    // words, and an empty text means a refusal whose cause is left open.
    std::optional<std::string> fault;  // nothing where the image is written
  } cases[] = {
      {"a new file", path("new.bin"), std::nullopt},
      {"an old file replaced", path("old.bin"), std::nullopt},
      {"the profile being read", copy, "is the profile being read"},
      {"a folder", path("folder"), "is a folder, not a file"},
      {"a folder that is not there", path("nowhere/image.bin"), ""},  // the system's words
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun result = run_exe({"-m", copy, "--screen", c.target});
    if (!c.fault) {
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(read_file(c.target), image_of({"-m", profile}));
      continue;
    }
    EXPECT_EQ(result.status, 1);
    // rfind with position 0 can match only at the start, so the message has to begin with these
    // words.
    EXPECT_EQ(result.err.rfind("orvandelmuir: cannot write the screen image " + c.target + ": ", 0),
              0u)
        << result.err;
    // A known cause must be followed directly by the line end. An empty one is found in any
    // string, so for that case the size check below does the work.
    EXPECT_NE(result.err.find(*c.fault + (c.fault->empty() ? "" : "\n")), std::string::npos)
        << result.err;
    // The fixed words take 46 characters besides the target, and the line end one more. A total
    // above 52 therefore leaves at least six characters for the cause.
    EXPECT_GT(result.err.size(), 52 + c.target.size()) << "a cause is given";
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  // Read after all the cases, so neither the refused write nor the others may have touched the
  // profile.
  EXPECT_EQ(read_file(copy), read_file(profile));
  // NUL takes the bytes as they come, and "-" is standard output.
  const ProgramRun to_device = run_exe({"-m", copy, "--screen", "NUL"});
  EXPECT_EQ(to_device.status, 0) << to_device.err;
  const ProgramRun to_output = run_exe({"-m", copy, "--screen", "-"});
  EXPECT_EQ(to_output.status, 0) << to_output.err;
  // The bytes must arrive unaltered: a text-mode stream on Windows would turn each 0x0A into two
  // bytes and break the equality.
  EXPECT_EQ(to_output.out, image_of({"-m", profile}));
  // Neither the finished writes nor the refused ones may leave such a file behind in the folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().filename().string().find(".orvandelmuir-"), std::string::npos)
        << entry.path();
  }
}

// In each height of cells, with the fonts shipped beside each program.
TEST_F(WindowsProgram, PicturesHoldTheLinuxProgramsPixels) {
  const std::string linux_font = "/usr/share/consolefonts/FullGreek-VGA16.psf.gz";
  const struct {
    const char* machine;
    int width, height;
  } cases[] = {
      {"ibm-ps2-model-30", 640, 400}, {"ibm-pc-5150", 640, 400}, {"ibm-pc-xt-5160", 720, 350}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine);
    const std::string profile = testing::source_path(std::string("machines/") + c.machine + ".ini");
    const ProgramRun on_linux = run({"-m", profile, "--png", path("linux.png")});
    ASSERT_EQ(on_linux.status, 0) << on_linux.err;
    const ProgramRun on_windows = run_exe({"-m", profile, "--png", path("windows.png")});
    ASSERT_EQ(on_windows.status, 0) << on_windows.err;
    const testing::Picture drawn = testing::read_png(path("windows.png"));
    EXPECT_EQ(drawn.width, c.width);
    EXPECT_EQ(drawn.height, c.height);
    EXPECT_TRUE(drawn.pixels == testing::read_png(path("linux.png")).pixels);
  }
  const ProgramRun compressed =
      run_exe({"-m", "ibm-pc-at", "--png", path("no.png")}, {"ORVANDELMUIR_FONT=" + linux_font});
  EXPECT_EQ(compressed.status, 1);
  EXPECT_NE(compressed.err.find("compressed; name the uncompressed .psf file"), std::string::npos)
      << compressed.err;
  EXPECT_FALSE(fs::exists(path("no.png")));
}

// A cell's colours as a 16-colour terminal shows them: the terminal's own colours count as
// grey on black, as Wine's console shows its default attribute.
int shown_index(const VTermColor& colour, int default_index) {
  // Whatever is not a palette index gets default_index, a direct RGB colour included, so
  // comparisons through this function suit only terminals kept to indexed colours.
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : default_index;
}

// Where two terminals show a different glyph or colour on rows 1 to 23; a blank's
// foreground is not seen and not compared.
std::string differences(const testing::TerminalGrid& expected, const testing::TerminalGrid& shown) {
  std::ostringstream faults;
  for (int row = 1; row <= 23; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const testing::TerminalGrid::Cell want = expected.cell(row, column);
      const testing::TerminalGrid::Cell got = shown.cell(row, column);
      const bool blank = want.glyph == ' ';
      // A blank still has its background compared, as that is visible. Two blanks on black with
      // foregrounds 7 and 15 count as equal; two letters A with those colours do not.
      if (want.glyph != got.glyph ||
          shown_index(want.background, 0) != shown_index(got.background, 0) ||
          (!blank && shown_index(want.foreground, 7) != shown_index(got.foreground, 7))) {
        faults << " row " << row << " column " << column;
      }
    }
  }
  return faults.str();
}

// The program's screen on a pseudo-terminal, read back by the terminal emulator.
void show_on_terminal(testing::TerminalGrid& grid, const std::function<void()>& program) {
  // The callback ends in execl, which replaces the process it runs in, so its environment changes
  // stay in the child and do not reach later tests.
  const testing::ChildRun shown = testing::run_on_terminal(testing::ChildSetup{}, program);
  EXPECT_EQ(shown.status, 0);
  grid.feed(shown.terminal_output);
}

// Wine's console on a Unix terminal shows the cells the program writes in the 16 colours:
// what the Linux program shows on a 16-colour terminal.
TEST_F(WindowsProgram, ConsoleShowsTheCellsAsTheLinuxProgramsSixteenColours) {
  const std::string program = WINDOWS_TREE + "/orvandelmuir.exe";
  const char* linux_program = std::getenv("ORV_PROGRAM");
  // Colour text, and the monochrome adapter's mode 7 on its green monitor.
  for (const char* machine : {"ibm-ps2-model-30", "ibm-pc-xt-5160"}) {
    SCOPED_TRACE(machine);
    const std::string profile = testing::source_path(std::string("machines/") + machine + ".ini");
    testing::TerminalGrid expected(25, 80);
    show_on_terminal(expected, [&] {
      setenv("TERM", "xterm", 1);
      setenv("LANG", "C.UTF-8", 1);
      // Both variables may come from the tester's own shell. COLORTERM could move the expected
      // screen to direct colours and NO_COLOR could strip them, and neither would then be the
      // 16-colour picture.
      unsetenv("COLORTERM");
      unsetenv("NO_COLOR");
      execl(linux_program, linux_program, "-m", profile.c_str(), nullptr);
    });
    testing::TerminalGrid shown(25, 80);
    show_on_terminal(shown, [&] {
      setenv("WINEPREFIX", ORV_WINE_PREFIX_PATH, 1);
      setenv("WINEDEBUG", "-all", 1);
      setenv("TERM", "xterm", 1);
      execl(ORV_WINE_PATH, ORV_WINE_PATH, program.c_str(), "-m", profile.c_str(), nullptr);
    });
    // Nine bytes are three box-drawing characters of three UTF-8 bytes each. Without this check
    // two blank screens would compare as equal.
    EXPECT_EQ(expected.row_text(1).substr(0, 9), "\u2554\u2550\u2550");  // the frame, not blank
    EXPECT_EQ(differences(expected, shown), "");
  }
}

// Without colour, Wine's console shows the XT's colour bar panel as the monochrome adapter
// does: bars 7 and 15 in reverse video (the console's grey turned round), the others unlit.
TEST_F(WindowsProgram, ConsoleWithoutColourShowsTheMonochromeBarsInReverseVideo) {
  const std::string program = WINDOWS_TREE + "/orvandelmuir.exe";
  const std::string profile = testing::source_path("machines/ibm-pc-xt-5160.ini");
  testing::TerminalGrid shown(25, 80);
  show_on_terminal(shown, [&] {
    setenv("WINEPREFIX", ORV_WINE_PREFIX_PATH, 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("TERM", "xterm", 1);
    setenv("NO_COLOR", "1", 1);
    execl(ORV_WINE_PATH, ORV_WINE_PATH, program.c_str(), "-m", profile.c_str(), nullptr);
  });
  constexpr int FIRST_BAR_ROW = 8, BAR_COLUMN = 15, BAR_WIDTH = 19;
  for (int bar = 0; bar <= 15; ++bar) {
    const int row = FIRST_BAR_ROW + bar;
    const std::string label = testing::bar_label(bar);  // its last blank ends an unlit row
    ASSERT_EQ(shown.row_text(row).find(label.substr(0, label.size() - 1)), 4u)
        << shown.row_text(row);
    int lit = 0;
    for (int column = BAR_COLUMN; column < BAR_COLUMN + BAR_WIDTH; ++column) {
      const testing::TerminalGrid::Cell cell = shown.cell(row, column);
      lit += cell.reverse || shown_index(cell.background, 0) != 0 ? 1 : 0;
    }
    EXPECT_EQ(lit, bar == 7 || bar == 15 ? BAR_WIDTH : 0) << "bar " << bar;
  }
}

// The grid's rows as text, one line each.
std::string screen_text(const testing::TerminalGrid& grid) {
  std::string text;
  for (int row = 1; row <= grid.rows(); ++row) text += grid.row_text(row) + "\n";
  return text;
}

// --inline paints from the console's cursor line: below what the console already shows
// (here a line that cmd wrote to it), without clearing. Wine's console on a Unix terminal
// knows nothing of what the terminal showed before Wine started, and sends a row's cells to
// the terminal's row of that number; that is Wine's, and left to it (see docs/WINDOWS.md).
TEST_F(WindowsProgram, InlineStartsBelowWhatTheConsoleShows) {
  std::string program = "Z:" + WINDOWS_TREE + "/orvandelmuir.exe";
  std::replace(program.begin(), program.end(), '/', '\\');
  const ProgramRun plain = run({"-m", "ibm-pc-at"}, {"LANG=C.UTF-8"});
  testing::TerminalGrid grid(25, 80);
  show_on_terminal(grid, [&] {
    setenv("WINEPREFIX", ORV_WINE_PREFIX_PATH, 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("TERM", "xterm", 1);
    execl(ORV_WINE_PATH, ORV_WINE_PATH, "cmd", "/c", "echo", "above&", program.c_str(), "--inline",
          "-m", "ibm-pc-at", nullptr);
  });
  EXPECT_EQ(grid.row_text(1), "above");
  std::istringstream lines(plain.out);
  int row = 2;
  for (std::string line; std::getline(lines, line); ++row) {
    EXPECT_EQ(grid.row_text(row), line) << "row " << row;
  }
  EXPECT_EQ(row, 25) << plain.out;
}

// The key wait alone (a small program of the tests' own), on Wine's console: one key ends
// it with the console's input modes given back; Ctrl-C ends the program as Windows does.
TEST_F(WindowsProgram, KeyWaitTakesOneKeyAndCtrlCEndsIt) {
  const std::string program = WINDOWS_TREE + "/orv_key_wait_check.exe";
  const struct {
    const char* typed;
    // The status is what a Unix parent sees, the low eight bits of the exit code: 0xC000013A
    // arrives as 0x3A.
    int status;
    // False for Ctrl-C, which ends the program inside the wait, before it reaches the line that
    // reports the modes.
    bool modes_shown;
  } cases[] = {{"x", 0, true}, {"\x03", 0x3A, false}};  // STATUS_CONTROL_C_EXIT's low byte
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modes_shown ? "a key" : "Ctrl-C");
    testing::ChildSetup setup;
    setup.answers = {{"Hit any key", 0, c.typed}};
    const testing::ChildRun waited = testing::run_on_terminal(setup, [&] {
      setenv("WINEPREFIX", ORV_WINE_PREFIX_PATH, 1);
      setenv("WINEDEBUG", "-all", 1);
      setenv("TERM", "xterm", 1);
      execl(ORV_WINE_PATH, ORV_WINE_PATH, program.c_str(), nullptr);
    });
    // The checks below say something about the key only if it was really sent.
    EXPECT_TRUE(waited.answered);
    // WEXITSTATUS has a meaning only after a normal exit, so an end by a Unix signal has to be
    // ruled out first.
    EXPECT_TRUE(WIFEXITED(waited.status));
    EXPECT_EQ(WEXITSTATUS(waited.status), c.status);
    testing::TerminalGrid grid(25, 80);
    grid.feed(waited.terminal_output);
    const std::string shown = screen_text(grid);
    EXPECT_NE(shown.find("Hit any key to return to system"), std::string::npos) << shown;
    // Compares two truth values: the line must be there after a key and must be missing after
    // Ctrl-C. A report of changed modes fails the first case as well.
    EXPECT_EQ(shown.find("input modes given back") != std::string::npos, c.modes_shown) << shown;
  }
}

TEST_F(WindowsProgram, ZipHoldsTheProgramWithItsMachinesAndTheReadme) {
  const std::string zip = WINDOWS_TREE + "/package/" ORV_WINDOWS_ZIP_NAME ".zip";
  ASSERT_TRUE(fs::exists(zip)) << zip << " (test.sh makes it with cpack -G ZIP)";
  const ProgramRun unpacked = testing::run_executable(ORV_CMAKE_PATH, {"-E", "tar", "xf", zip}, {},
                                                      folder_.string(), folder_.string());
  ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  const fs::path top = folder_ / ORV_WINDOWS_ZIP_NAME;
  for (const char* file : {"orvandelmuir.exe", "README.md", "LICENSE.txt", "FullGreek-VGA8.psf",
                           "FullGreek-VGA14.psf", "FullGreek-VGA16.psf", "FullGreek-VGA.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(top / file)) << file;
  }
  // Each page and picture the README links is where its link leads.
  const std::string readme = read_file((top / "README.md").string());
  int pages = 0;
  for (std::size_t at = readme.find("](docs/"); at != std::string::npos;
       at = readme.find("](docs/", at + 1)) {
    const std::string page = readme.substr(at + 2, readme.find(')', at) - at - 2);
    EXPECT_TRUE(fs::is_regular_file(top / page)) << page;
    ++pages;
  }
  EXPECT_GT(pages, 0) << readme;
  // The manuals the help names are there, each a page of its own.
  const std::string help = run_exe({"--help"}).out;
  for (const char* manual : {"orvandelmuir.html", "orvandelmuir-profile.html"}) {
    EXPECT_NE(help.find(manual), std::string::npos) << help;
    EXPECT_NE(read_file((top / manual).string()).find("<title>"), std::string::npos) << manual;
  }
  const ProgramRun listed = run_windows((top / "orvandelmuir.exe").string(), {"--list-machines"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, run({"--list-machines"}).out);
}

}  // namespace
}  // namespace orv
