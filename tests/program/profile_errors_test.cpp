// The program run on broken profiles: each fault is one line on standard error naming the
// file, the line and the fault, exit status 2, and nothing painted.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/profile_text.h"
#include "support/program_run.h"
#include "support/program_test.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::line_of;
using testing::profile_with;
using testing::profile_with_line;
using testing::profile_without;
using testing::ProgramRun;

// Runs the program on a profile and compares its whole answer. write_profile puts a text into the
// test's folder, run_with_machine starts the program on a path, and expect_fault does that run and
// checks the status and both outputs. The two steps stay apart because some tests name a path that
// no profile was written to: a missing file, the folder itself, a file under /proc.
class ProfileErrors : public testing::ProgramTest {
 protected:
  std::string write_profile(const std::string& name, const std::string& text) {
    // Binary mode and a std::string keep each byte as given, NUL and carriage return included,
    // which the cases on binary bytes rely on. The unnamed stream closes at the end of this
    // statement, so the file is complete before the program starts.
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }

  // Runs the program with ORVANDELMUIR_MACHINE set to the path, output into files.
  ProgramRun run_with_machine(const std::string& machine_path) {
    return run({}, {"ORVANDELMUIR_MACHINE=" + machine_path});
  }

  // The expected line comes without the program's name and the newline, both added here. The
  // comparison is of the whole text, so a second message, a missing newline or a warning beside
  // the right message fails as well.
  void expect_fault(const std::string& path, const std::string& expected_line) {
    SCOPED_TRACE(path);
    const ProgramRun run = run_with_machine(path);
    // Status 2 sets a broken profile apart from a fault of the picture, which ends with status 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "something was painted";
    EXPECT_EQ(run.err, "orvandelmuir: " + expected_line + "\n");
  }
};

TEST_F(ProfileErrors, FilesThatCannotBeProfiles) {
  expect_fault(path("absent.ini"), path("absent.ini") + ": no such file");
  expect_fault(folder_.string(), folder_.string() + ": is a directory, not a profile");
  const std::string empty = write_profile("empty.ini", "");
  expect_fault(empty, empty + ": empty file: no key = value lines");
  // Comments and blank lines alone count as empty: the message is that of the file with no bytes,
  // and it names no line.
  const std::string comments = write_profile("comments.ini", "# nothing here\n\n");
  expect_fault(comments, comments + ": empty file: no key = value lines");
  // A regular file whose reading fails: the program's own memory, unmapped at offset 0.
  expect_fault("/proc/self/mem", "/proc/self/mem: cannot be read: Input/output error");
}

TEST_F(ProfileErrors, ControlCharactersOfThePathAreShownEscaped) {
  // Printed raw, the newline would split the one-line message and the ESC [2J sequence would clear
  // a terminal. Only the two control bytes are expected as \x and two capital hex digits; the
  // printable "[2J" after the ESC stays as it is.
  const std::string odd = path("two\nlines\x1b[2J.ini");
  expect_fault(odd, path("two\\x0Alines\\x1B[2J.ini") + ": no such file");
}

// Root reads a file whatever its permissions, so root runs the program as nobody.
TEST_F(ProfileErrors, UnreadableFile) {
  const std::string path = write_profile("locked.ini", testing::worked_example_profile());
  // Mode 0 takes the read permission from the owner too, so a tester who is not root is refused
  // his own file.
  chmod(path.c_str(), 0);
  // Another user needs search permission on the folder to get as far as the file; with it, the
  // refusal comes from the file's own mode and not from the folder. The folder's other permission
  // bits are kept.
  fs::permissions(folder_, fs::perms::others_exec, fs::perm_options::add);
  const char* program = std::getenv("ORV_PROGRAM");
  // The effective user decides, since file access is checked against it. setpriv drops the
  // supplementary groups along with the user and group ids, then runs the program in its place
  // with the same environment, so the variable still reaches it.
  const ProgramRun run =
      geteuid() != 0
          ? run_with_machine(path)
          : testing::run_executable("/usr/bin/setpriv",
                                    {"--reuid=65534", "--regid=65534", "--clear-groups", program},
                                    {"ORVANDELMUIR_MACHINE=" + path}, folder_.string());
  // Checked here and not through expect_fault, which can start the program only as the current
  // user.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "orvandelmuir: " + path + ": cannot be read: Permission denied\n");
}

// One broken profile and its complaint. The name serves as file name and as trace label; the
// message leaves out the path and line, which the loop puts in front.
struct LineFault {
  std::string name;
  std::string text;
  int line;  // 0 for a fault of the file as a whole
  std::string message;
};

// The endings of messages that begin with the key and the quoted value, hence the leading space:
// dos_version: "3.3" is followed directly by this text.
const std::string NOT_A_DOS_VERSION =
    " is not a DOS version M.mm (major 0 to 255, two digits after the point)";
const std::string NOT_A_DOS_DATE =
    " is not a date DOS can hold (YYYY-MM-DD, a real day, 1980 to 2099)";

// Most cases spoil the worked example in one place. Where a profile has two faults, one is
// reported: "mda_mode" keeps monitor = colour as well, yet the start mode is named. "mda_colour"
// therefore sets mode 7 first, to reach the complaint about the monitor.
TEST_F(ProfileErrors, FaultsOfALine) {
  // 5002 bytes, above the limit of 4096; being a comment does not exempt a line.
  const std::string long_line = "# " + std::string(5000, 'x');
  // Expected lines follow the edit: a line put in front moves cpu down by one, and one appended
  // after date, the last line, is line_of("date") + 1. "missing_several" also lacks date and
  // monitor, which are not listed, so a profile may omit them. The NUL case gives its length, 11
  // characters and the NUL, as the string would otherwise end before it and be a good line. Each
  // replace length is that of the text sought; if the text is absent, replace throws.
  const LineFault cases[] = {
      {"unknown", profile_with_line("model_byte", "modle_byte = 0xFC"), 1,
       "unknown key \"modle_byte\""},
      {"repeated", testing::worked_example_profile() + "cpu = 80386\n", line_of("date") + 1,
       "repeated key \"cpu\" (first set on line " + std::to_string(line_of("cpu")) + ")"},
      {"repeated_from_line_1", "cpu = 80286\n" + testing::worked_example_profile(),
       line_of("cpu") + 1, "repeated key \"cpu\" (first set on line 1)"},
      {"missing", profile_without("disk_free_clusters"), 0, "missing key disk_free_clusters"},
      {"missing_several",
       "model_byte = 0xFC\nadapter = ega\nstart_mode = 3\ncpu = 80286\nprotected_mode = no\n", 0,
       "missing keys equipment_low, equipment_high, base_memory_kb, hard_disk_count, ega_info, "
       "dos_version, extended_memory_kb, disk_bytes_per_sector, disk_sectors_per_cluster, "
       "disk_free_clusters, disk_total_clusters"},
      {"range_byte", profile_with("model_byte", "256"), 1,
       "model_byte: \"256\" is out of range 0 to 255"},
      {"range_hex", profile_with("start_mode", "0x100"), line_of("start_mode"),
       "start_mode: \"0x100\" is out of range 0 to 255"},
      {"range_word", profile_with("base_memory_kb", "65536"), line_of("base_memory_kb"),
       "base_memory_kb: \"65536\" is out of range 0 to 65535"},
      {"huge", profile_with("disk_free_clusters", "99999999999999999999"),
       line_of("disk_free_clusters"),
       "disk_free_clusters: \"99999999999999999999\" is out of range 0 to 65535"},
      // 2^32 + 640: a number that wrapped would pass as 640.
      {"beyond_32_bits", profile_with("base_memory_kb", "4294967936"), line_of("base_memory_kb"),
       "base_memory_kb: \"4294967936\" is out of range 0 to 65535"},
      {"word", profile_with("equipment_low", "ten"), line_of("equipment_low"),
       "equipment_low: \"ten\" is not a number"},
      {"negative", profile_with("hard_disk_count", "-1"), line_of("hard_disk_count"),
       "hard_disk_count: \"-1\" is not a number"},
      {"two", profile_with("ega_info", "1 2"), line_of("ega_info"),
       "ega_info: \"1 2\" is not a number"},
      {"bare_hex", profile_with("equipment_high", "0x"), line_of("equipment_high"),
       "equipment_high: \"0x\" is not a number"},
      {"no_value", profile_with("extended_memory_kb", ""), line_of("extended_memory_kb"),
       "extended_memory_kb: \"\" is not a number"},
      {"dos_one_digit", profile_with("dos_version", "3.3"), line_of("dos_version"),
       "dos_version: \"3.3\"" + NOT_A_DOS_VERSION},
      {"dos_no_point", profile_with("dos_version", "5"), line_of("dos_version"),
       "dos_version: \"5\"" + NOT_A_DOS_VERSION},
      {"dos_major", profile_with("dos_version", "256.00"), line_of("dos_version"),
       "dos_version: \"256.00\"" + NOT_A_DOS_VERSION},
      {"date_1979", profile_with("date", "1979-12-31"), line_of("date"),
       "date: \"1979-12-31\"" + NOT_A_DOS_DATE},
      {"date_feb_30", profile_with("date", "1988-02-30"), line_of("date"),
       "date: \"1988-02-30\"" + NOT_A_DOS_DATE},
      {"date_2100", profile_with("date", "2100-01-01"), line_of("date"),
       "date: \"2100-01-01\"" + NOT_A_DOS_DATE},
      {"date_shape", profile_with("date", "1988-9-28"), line_of("date"),
       "date: \"1988-9-28\"" + NOT_A_DOS_DATE},
      {"adapter", profile_with("adapter", "hercules"), line_of("adapter"),
       "adapter: \"hercules\" is none of mda, cga, ega, ega-ecd, vga, mcga"},
      {"cpu", profile_with("cpu", "80586"), line_of("cpu"),
       "cpu: \"80586\" is none of 8086, 8088, 80186, 80188, 80286, 80386, 80486"},
      {"yes_no", profile_with("protected_mode", "maybe"), line_of("protected_mode"),
       "protected_mode: \"maybe\" is none of yes, no"},
      {"protected_8086",
       profile_with("cpu", "8088")
           .replace(profile_with("cpu", "8088").find("protected_mode = no"), 19,
                    "protected_mode = yes"),
       line_of("protected_mode"),
       "protected_mode = yes, but an 8086-generation processor has no protected mode"},
      {"mda_colour",
       profile_with("adapter", "mda")
           .replace(profile_with("adapter", "mda").find("start_mode = 3"), 14, "start_mode = 7")
           .replace(profile_with("adapter", "mda").find("monitor = colour"), 16,
                    "monitor = colour"),
       line_of("monitor"),
       "monitor = colour on an mda adapter, which drives only a monochrome monitor"},
      {"monitor", profile_with("monitor", "blue"), line_of("monitor"),
       "monitor: \"blue\" is none of colour, green, amber, white, lcd"},
      {"mda_mode", profile_with("adapter", "mda"), line_of("start_mode"),
       "start_mode 3 on an mda adapter, which has only mode 7"},
      {"cga_mode_7",
       profile_with("adapter", "cga")
           .replace(profile_with("adapter", "cga").find("start_mode = 3"), 14, "start_mode = 7"),
       line_of("start_mode"), "start_mode 7 on a cga or mcga adapter, which has no mode 7"},
      {"mcga_mode_7",
       profile_with("adapter", "mcga")
           .replace(profile_with("adapter", "mcga").find("start_mode = 3"), 14, "start_mode = 7"),
       line_of("start_mode"), "start_mode 7 on a cga or mcga adapter, which has no mode 7"},
      {"no_equals", profile_with_line("model_byte", "model_byte 0xFC"), 1,
       "\"model_byte 0xFC\" is not a key = value line"},
      {"no_key", profile_with_line("cpu", " = 80286"), line_of("cpu"), "no key before \"=\""},
      {"long_line", profile_with_line("cpu", long_line), line_of("cpu"),
       "line longer than 4096 bytes"},
      {"nul", profile_with_line("cpu", std::string("cpu = 80286\0", 12)), line_of("cpu"),
       "binary byte 0x00 (NUL): not a text file"},
      {"lone_cr", profile_with_line("cpu", "cpu = 80\r286"), line_of("cpu"),
       "binary byte 0x0D: not a text file"},
      {"escape", profile_with_line("date", "# \x1B[2J"), line_of("date"),
       "binary byte 0x1B: not a text file"},
  };
  for (const LineFault& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write_profile(c.name + ".ini", c.text);
    const std::string place = c.line > 0 ? path + ":" + std::to_string(c.line) : path;
    expect_fault(path, place + ": " + c.message);
  }
}

// The counterpart of the fault cases: the profile they are made from is accepted unchanged, so
// their faults come from the edits.
TEST_F(ProfileErrors, AGoodProfilePaintsItsReport) {
  const ProgramRun run =
      run_with_machine(write_profile("good.ini", testing::worked_example_profile()));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("Computer is an AT."), std::string::npos);
  EXPECT_NE(run.out.find("21,309,440 Total disk space"), std::string::npos);
}

}  // namespace
}  // namespace orv
