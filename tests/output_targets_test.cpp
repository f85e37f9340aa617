// The program's output written to every kind of target end to end: what it exits with,
// what it says on standard error and what it leaves in the folder.

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder's entries at any depth, sorted: "name size" for a file, "name -> target" for
// a symbolic link, "name/" for a folder, "name fifo" for a FIFO.
std::string listing(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      entries.push_back(name + " -> " + fs::read_symlink(entry.path()).string());
    } else if (entry.is_directory()) {
      entries.push_back(name + "/");
    } else if (entry.is_fifo()) {
      entries.push_back(name + " fifo");
    } else {
      entries.push_back(name + " " + std::to_string(entry.file_size()));
    }
  }
  std::sort(entries.begin(), entries.end());
  std::string joined;
  for (const std::string& entry : entries) joined += (joined.empty() ? "" : ", ") + entry;
  return joined;
}

// Where the tests run as root, a prefix that runs a command as nobody instead.
std::string as_other_user() {
  return geteuid() == 0 ? "AS_OTHER_USER='setpriv --reuid=65534 --regid=65534 --clear-groups' "
                        : "AS_OTHER_USER= ";
}

struct Outcome {
  int status = -1;
  std::string error;  // standard error of the run
  std::string left;   // the folder's listing afterwards
};

struct TargetCase {
  const char* name;
  const char* script;
  int status;
  const char* message;  // standard error holds this; "" for an empty standard error
  const char* left;     // the folder afterwards; PROFILE_SIZE stands for the profile's size
};

class OutputTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("ORV_PROGRAM");
    ASSERT_NE(program, nullptr) << "ORV_PROGRAM names the program under test";
    program_ = program;
    base_ = fs::temp_directory_path() / ("orv_output_targets_" + std::to_string(getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
    // Others may need to reach into the folder (the read-only case runs as another user).
    fs::permissions(base_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  void TearDown() override { fs::remove_all(base_); }

  // Runs a bash script in an empty folder "run" with ORV naming the program and PROFILE a copy
  // of a shipped profile beside the folder; the script's exit status is the outcome's.
  Outcome run(const std::string& script) {
    fs::remove_all(base_ / "run");
    fs::create_directory(base_ / "run");
    fs::permissions(base_ / "run", fs::perms::all);
    const fs::path script_path = base_ / "script.sh";
    const fs::path error_path = base_ / "stderr";
    std::ofstream(script_path) << "set -o pipefail\ncd '" << (base_ / "run").string()
                               << "' || exit 99\n"
                               << "{\n"
                               << script << "\n} 2>'" << error_path.string() << "'\n";
    fs::copy_file(profile_source(), base_ / "profile.ini", fs::copy_options::overwrite_existing);
    const testing::CommandRun command = testing::run_command(
        as_other_user() + "ORV='" + program_ + "' PROFILE='" + (base_ / "profile.ini").string() +
        "' bash '" + script_path.string() + "'");
    Outcome outcome;
    outcome.status = WIFEXITED(command.status) ? WEXITSTATUS(command.status) : -1;
    outcome.error = read_file(error_path);
    outcome.left = listing(base_ / "run");
    return outcome;
  }

  template <std::size_t N>
  void expect_cases(const TargetCase (&cases)[N]) {
    for (const TargetCase& target : cases) {
      SCOPED_TRACE(target.name);
      const Outcome outcome = run(target.script);
      EXPECT_EQ(outcome.status, target.status);
      if (*target.message == '\0') {
        EXPECT_EQ(outcome.error, "");
      } else {
        EXPECT_NE(outcome.error.find(target.message), std::string::npos) << outcome.error;
        EXPECT_EQ(std::count(outcome.error.begin(), outcome.error.end(), '\n'), 1) << outcome.error;
      }
      EXPECT_EQ(outcome.left, with_profile_size(target.left));
    }
  }

  static fs::path profile_source() { return testing::source_path("machines/ibm-pc-xt-5160.ini"); }

  static std::string with_profile_size(std::string listing) {
    const std::string mark = "PROFILE_SIZE";
    const std::string size = std::to_string(fs::file_size(profile_source()));
    for (std::size_t at = listing.find(mark); at != std::string::npos; at = listing.find(mark)) {
      listing.replace(at, mark.size(), size);
    }
    return listing;
  }

  std::string program_;
  fs::path base_;
};

// An old image, where there is one, is the 4 bytes "old\n".

const TargetCase SCREEN_IMAGE_CASES[] = {
    {"new file", "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null", 0, "", "screen.bin 4000"},
    {"old file replaced, its permissions kept",
     "printf 'old\\n' > screen.bin; chmod 4604 screen.bin\n"
     "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null && test $(stat -c %a screen.bin) = 604",
     0, "", "screen.bin 4000"},
    {"new file's mode under the umask",
     "umask 027; ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null &&\n"
     "test $(stat -c %a screen.bin) = 640",
     0, "", "screen.bin 4000"},
    {"symbolic link replaced, not followed",
     "printf 'other\\n' > other; ln -s other screen.bin\n"
     "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null",
     0, "", "other 6, screen.bin 4000"},
    {"dangling symbolic link replaced",
     "ln -s nowhere/else screen.bin; ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null", 0, "",
     "screen.bin 4000"},
    {"the profile's own path",
     "cp \"$PROFILE\" a.ini; ORVANDELMUIR_MACHINE=a.ini ORVANDELMUIR_SCREEN=a.ini \"$ORV\" "
     ">/dev/null",
     1, "orvandelmuir: cannot write the screen image a.ini: is the profile being read\n",
     "a.ini PROFILE_SIZE"},
    {"a link to the profile",
     "cp \"$PROFILE\" a.ini; ln -s a.ini link.bin\n"
     "ORVANDELMUIR_MACHINE=a.ini ORVANDELMUIR_SCREEN=link.bin \"$ORV\" >/dev/null",
     1, "link.bin: is the profile being read\n", "a.ini PROFILE_SIZE, link.bin -> a.ini"},
    {"missing folder", "ORVANDELMUIR_SCREEN=missing/screen.bin \"$ORV\" >/dev/null", 1,
     "orvandelmuir: cannot write the screen image missing/screen.bin: No such file or directory\n",
     ""},
    {"the file standard output goes to",
     "ORVANDELMUIR_SCREEN=report.txt \"$ORV\" > report.txt; status=$?\n"
     "grep -q 'Computer configuration' report.txt && rm report.txt && exit $status",
     1, "report.txt: is the file standard output goes to\n", ""},
    {"a folder", "mkdir screen.bin; ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null", 1,
     "screen.bin: Is a directory\n", "screen.bin/"},
    {"file size limit",
     "printf 'old\\n' > screen.bin; ulimit -f 1; ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" "
     ">/dev/null",
     1, "screen.bin: File too large\n", "screen.bin 4"},
    {"FIFO without a reader",
     "mkfifo image.fifo; ORVANDELMUIR_SCREEN=image.fifo timeout 60 \"$ORV\" >/dev/null", 1,
     "image.fifo: is a FIFO that nobody reads (No such device or address)\n", "image.fifo fifo"},
    // Held open for reading and writing, the FIFO has its reader before the program opens it.
    {"FIFO with a reader",
     "mkfifo image.fifo; exec 3<>image.fifo\n"
     "ORVANDELMUIR_SCREEN=image.fifo timeout 60 \"$ORV\" >/dev/null &&\n"
     "timeout 60 head -c 4000 <&3 > read.bin",
     0, "", "image.fifo fifo, read.bin 4000"},
    {"a full device", "ORVANDELMUIR_SCREEN=/dev/full \"$ORV\" >/dev/null", 1,
     "cannot write the screen image /dev/full: No space left on device\n", ""},
    {"standard output into a pipe",
     "ORVANDELMUIR_SCREEN=/dev/stdout \"$ORV\" | tail -c 4000 > tail.bin &&\n"
     "head -c 2 tail.bin | od -An -tu1 | tr -d ' ' > first-cell && test $(cat first-cell) = 2017",
     0, "", "first-cell 5, tail.bin 4000"},
    {"standard output into a file, after the report",
     "ORVANDELMUIR_SCREEN=/dev/stdout \"$ORV\" > both.txt && test $(stat -c %s both.txt) -gt 4000 "
     "&&\n"
     "tail -c 4000 both.txt | head -c 2 | od -An -tu1 | tr -d ' ' > first-cell &&\n"
     "test $(cat first-cell) = 2017 && rm both.txt",
     0, "", "first-cell 5"},
    // Root writes into any folder, so the run is by another user where the tests are root.
    {"read-only folder",
     "mkdir ro; printf 'old\\n' > ro/screen.bin; chmod 555 ro\n"
     "$AS_OTHER_USER env ORVANDELMUIR_SCREEN=ro/screen.bin \"$ORV\" >/dev/null\n"
     "status=$?; chmod 755 ro; exit $status",
     1, "ro/screen.bin: Permission denied\n", "ro/, ro/screen.bin 4"},
};

// A pipe whose reader has gone: held open for reading and writing, the FIFO lets the
// writing end open at once; then the reading end is closed.
#define WITHOUT_READER "mkfifo gone.fifo; exec 4<>gone.fifo 5>gone.fifo 4<&-; rm gone.fifo\n"

const TargetCase REPORT_CASES[] = {
    {"a full device", "\"$ORV\" >/dev/full", 1,
     "orvandelmuir: cannot write the report: No space left on device\n", ""},
    {"closed standard output, the image still saved", "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >&-",
     1, "orvandelmuir: cannot write the report: Bad file descriptor\n", "screen.bin 4000"},
    {"a pipe without a reader, SIGPIPE ignored", WITHOUT_READER "trap '' PIPE; \"$ORV\" >&5", 1,
     "orvandelmuir: cannot write the report: Broken pipe\n", ""},
    {"a pipe without a reader, SIGPIPE by default", WITHOUT_READER "\"$ORV\" >&5", 128 + SIGPIPE,
     "", ""},
};

// What the commands other than the report print fails the same way, named for what it is.
const TargetCase COMMAND_CASES[] = {
    {"the profile into a full device", "\"$ORV\" --describe -m \"$PROFILE\" >/dev/full", 1,
     "orvandelmuir: cannot write the profile: No space left on device\n", ""},
    {"the list into a closed standard output", "\"$ORV\" --list-machines >&-", 1,
     "orvandelmuir: cannot write the list of machines: Bad file descriptor\n", ""},
    {"the help into a pipe without a reader, SIGPIPE ignored",
     WITHOUT_READER "trap '' PIPE; \"$ORV\" --help >&5", 1,
     "orvandelmuir: cannot write the help: Broken pipe\n", ""},
    {"the version into a full device", "\"$ORV\" --version >/dev/full", 1,
     "orvandelmuir: cannot write the version: No space left on device\n", ""},
};

TEST_F(OutputTargets, ScreenImageIsWrittenWholeOrNotAtAll) {
  expect_cases(SCREEN_IMAGE_CASES);
}

TEST_F(OutputTargets, ReportThatCannotBeWrittenIsReported) {
  expect_cases(REPORT_CASES);
}

TEST_F(OutputTargets, CommandOutputThatCannotBeWrittenIsReported) {
  expect_cases(COMMAND_CASES);
}

// A script that runs the commands in a small tmpfs of a mount namespace of its own, mounted
// at "full" and filled up but for its old image; it writes what the tmpfs holds afterwards
// to found.txt and exits 77 where no tmpfs can be mounted.
std::string in_full_tmpfs(const std::string& commands) {
  return R"sh(mkdir full
unshare --map-root-user --mount bash -o pipefail -c '
  mount -t tmpfs -o size=16k tmpfs full 2>/dev/null || exit 77
  printf "old\n" > full/screen.bin
  head -c 1M /dev/zero > full/filler 2>/dev/null
  eval "$1"; status=$?
  find full -mindepth 1 ! -name filler -printf "%P %s\n" > found.txt
  exit $status' inner "$(cat <<'INNER'
)sh" + commands +
         "\nINNER\n)\"";
}

TEST_F(OutputTargets, FullFileSystemIsReported) {
  const Outcome image =
      run(in_full_tmpfs("ORVANDELMUIR_SCREEN=full/screen.bin \"$ORV\" >/dev/null"));
  if (image.status == 77) GTEST_SKIP() << "no tmpfs can be mounted here: " << image.error;
  EXPECT_EQ(image.status, 1);
  EXPECT_EQ(
      image.error,
      "orvandelmuir: cannot write the screen image full/screen.bin: No space left on device\n");
  EXPECT_EQ(read_file(base_ / "run/found.txt"), "screen.bin 4\n");

  const Outcome report = run(in_full_tmpfs("\"$ORV\" > full/report.txt"));
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.error, "orvandelmuir: cannot write the report: No space left on device\n");
}

}  // namespace
}  // namespace orv
