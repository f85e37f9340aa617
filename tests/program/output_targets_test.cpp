// The program's output written to every kind of target end to end: what it exits with,
// what it says on standard error and what it leaves in the folder.

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/program_run.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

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
        as_other_user() + "FONT=" + font_source() + " ORV='" + program_ + "' PROFILE='" +
        (base_ / "profile.ini").string() + "' bash '" + script_path.string() + "'");
    Outcome outcome;
    outcome.status = WIFEXITED(command.status) ? WEXITSTATUS(command.status) : -1;
    outcome.error = testing::read_file(error_path);
    outcome.left = listing(base_ / "run");
    return outcome;
  }

  // Each case's script is run as wrapped (as it is, by default).
  template <std::size_t N>
  void expect_cases(const TargetCase (&cases)[N],
                    std::string (*wrapped)(const std::string&) = nullptr) {
    for (const TargetCase& target : cases) {
      SCOPED_TRACE(target.name);
      const Outcome outcome = run(wrapped == nullptr ? target.script : wrapped(target.script));
      EXPECT_EQ(outcome.status, target.status);
      if (*target.message == '\0') {
        EXPECT_EQ(outcome.error, "");
      } else {
        EXPECT_NE(outcome.error.find(target.message), std::string::npos) << outcome.error;
        // A bad invocation's line is followed by the hint.
        EXPECT_EQ(std::count(outcome.error.begin(), outcome.error.end(), '\n'),
                  target.status == 2 ? 2 : 1)
            << outcome.error;
      }
      EXPECT_EQ(outcome.left, with_profile_size(target.left));
    }
  }

  static fs::path profile_source() { return testing::source_path("machines/ibm-pc-xt-5160.ini"); }
  static std::string font_source() { return "/usr/share/consolefonts/FullGreek-VGA16.psf.gz"; }

  // The listing with PROFILE_SIZE and FONT_SIZE standing for the sizes of those files.
  static std::string with_profile_size(std::string listing) {
    for (const auto& [mark, file] :
         {std::pair<std::string, fs::path>{"PROFILE_SIZE", profile_source()},
          {"FONT_SIZE", font_source()}}) {
      const std::string size = std::to_string(fs::file_size(file));
      for (std::size_t at = listing.find(mark); at != std::string::npos; at = listing.find(mark)) {
        listing.replace(at, mark.size(), size);
      }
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
    {"standard output into a full device", "ORVANDELMUIR_SCREEN=- \"$ORV\" >/dev/full", 1,
     "cannot write the screen image to standard output: No space left on device\n", ""},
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
    {"a file this user may not write, as cp refuses it",
     "printf 'old\\n' > screen.bin; chmod 444 screen.bin\n"
     "$AS_OTHER_USER env ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null",
     1, "screen.bin: Permission denied\n", "screen.bin 4"},
    {"another user's file replaced by root, its owner and group kept",
     "printf 'old\\n' > screen.bin; chmod 640 screen.bin\n"
     "[ $(id -u) != 0 ] || chown 65534:65534 screen.bin; before=$(stat -c %u:%g:%a screen.bin)\n"
     "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null && test $(stat -c %u:%g:%a screen.bin) = "
     "$before",
     0, "", "screen.bin 4000"},
    // SIGKILL where the file is flushed: the new file has no name yet, the old one stays.
    {"killed while writing",
     "printf 'old\\n' > screen.bin\n"
     "(strace -f -o /dev/null -e trace=fsync -e inject=fsync:signal=KILL env "
     "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null; exit $?) 2>/dev/null\n"
     "test $? = 137",
     0, "", "screen.bin 4"},
    // The run's unnamed file refused as on a file system without them (its open found by a
    // first run): a named temporary file takes its place, and is gone afterwards.
    {"a file system without unnamed files",
     "printf 'old\\n' > screen.bin; chmod 604 screen.bin\n"
     "traced() { strace -f -o trace.txt -e trace=openat \"$@\" env ASAN_OPTIONS=detect_leaks=0 "
     "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null; }\n"
     "traced && at=$(grep -n O_TMPFILE trace.txt | cut -d: -f1) && test -n \"$at\" &&\n"
     "traced -e inject=openat:error=EOPNOTSUPP:when=$at && grep -q 'O_TMPFILE.*INJECTED' trace.txt "
     "&&\n"
     "test $(stat -c %a screen.bin) = 604 && rm trace.txt",
     0, "", "screen.bin 4000"},
    {"a link to /dev/stdout, which goes to a file: written after the report",
     "ln -s /dev/stdout out; ORVANDELMUIR_SCREEN=out \"$ORV\" > both.txt &&\n"
     "test $(stat -c %s both.txt) -gt 4000 && rm both.txt",
     0, "", "out -> /dev/stdout"},
    {"a link to a character device, written through",
     "ln -s /dev/null screen.bin; ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null", 0, "",
     "screen.bin -> /dev/null"},
    {"a link to a FIFO with a reader, written through",
     "mkfifo image.fifo; exec 3<>image.fifo; ln -s image.fifo screen.bin\n"
     "ORVANDELMUIR_SCREEN=screen.bin timeout 60 \"$ORV\" >/dev/null &&\n"
     "timeout 60 head -c 4000 <&3 > read.bin",
     0, "", "image.fifo fifo, read.bin 4000, screen.bin -> image.fifo"},
    // The open that writes is held up while the FIFO gives way to a link to a file; the
    // file is never written. (LeakSanitizer cannot work under strace.)
    {"a FIFO changed for a link while it is opened",
     "mkfifo f; exec 3<>f; head -c 10000 /dev/zero > big; (sleep 0.5; rm f; ln -s big f) &\n"
     "strace -o /dev/null -P \"$PWD/f\" -e trace=openat -e "
     "inject=openat:delay_enter=1000000:when=2\\\n"
     "  env ASAN_OPTIONS=detect_leaks=0 ORVANDELMUIR_SCREEN=\"$PWD/f\" \"$ORV\" >/dev/null\n"
     "status=$?; wait; cmp -s big <(head -c 10000 /dev/zero) && exit $status",
     1, "/f: was changed while it was opened\n", "big 10000, f -> big"},
    {"a FIFO whose reader does not read: the wait of any writer, ended by Ctrl-C",
     "mkfifo f; exec 3<>f; timeout 1 cat /dev/zero >&3\n"
     "ORVANDELMUIR_SCREEN=f timeout --preserve-status -s INT 2 \"$ORV\" >/dev/null",
     128 + SIGINT, "", "f fifo"},
    {"/dev/tty without a controlling terminal, a terminal's device all the same",
     "ORVANDELMUIR_SCREEN=/dev/tty setsid -w \"$ORV\" >/dev/null", 2,
     "orvandelmuir: ORVANDELMUIR_SCREEN: the screen image is not written to a terminal\n", ""},
    {"a name that ends in a slash", "ORVANDELMUIR_SCREEN=screen/ \"$ORV\" >/dev/null", 1,
     "screen/: ends in '/', so it names a folder, not a file\n", ""},
    {"a folder's name with a slash", "mkdir d; ORVANDELMUIR_SCREEN=d/ \"$ORV\" >/dev/null", 1,
     "d/: Is a directory\n", "d/"},
    {"a link in a loop, replaced like a link that leads nowhere",
     "ln -s loop2 loop1; ln -s loop1 loop2; ORVANDELMUIR_SCREEN=loop1 \"$ORV\" >/dev/null", 0, "",
     "loop1 4000, loop2 -> loop1"},
    {"a folder in a loop",
     "ln -s loop2 loop1; ln -s loop1 loop2; ORVANDELMUIR_SCREEN=loop1/s.bin \"$ORV\" >/dev/null", 1,
     "loop1/s.bin: leads through a loop of symbolic links\n", "loop1 -> loop2, loop2 -> loop1"},
    // 4086 characters, whose folder leaves no room for a temporary name beside it.
    {"a long name",
     "f=$(printf '%0250d' 0); p=$f; for i in $(seq 15); do p=$p/$f; done; p=$p/$(printf '%064d' "
     "0)\n"
     "mkdir -p \"$p\"; ORVANDELMUIR_SCREEN=\"$p/s.bin\" \"$ORV\" >/dev/null; status=$?\n"
     "test ${#p} = 4080 && test $(stat -c %s \"$p/s.bin\") = 4000 && rm -r $f && exit $status",
     0, "", ""},
    {"the file standard input comes from",
     "printf 'in\\n' > in.txt; ORVANDELMUIR_SCREEN=in.txt \"$ORV\" < in.txt >/dev/null", 1,
     "in.txt: is the file standard input comes from\n", "in.txt 3"},
    {"the pipe standard input comes from",
     "echo hi | ORVANDELMUIR_SCREEN=/dev/fd/0 \"$ORV\" >/dev/null", 1,
     "/dev/fd/0: is the pipe standard input comes from\n", ""},
    {"a closed standard error", "ORVANDELMUIR_SCREEN=/dev/stderr \"$ORV\" >/dev/null 2>&-", 1, "",
     ""},
    {"the font of the picture",
     "cp \"$FONT\" f.psf.gz; ORVANDELMUIR_FONT=f.psf.gz ORVANDELMUIR_SCREEN=f.psf.gz \"$ORV\" "
     "--png x.png >/dev/null\n"
     "status=$?; cmp -s f.psf.gz \"$FONT\" && test -s x.png && rm x.png && exit $status",
     1, "cannot write the screen image f.psf.gz: is the font of the picture\n",
     "f.psf.gz FONT_SIZE"},
    {"the picture over its font",
     "cp \"$FONT\" f.psf.gz; ORVANDELMUIR_FONT=f.psf.gz \"$ORV\" --png f.psf.gz >/dev/null", 1,
     "cannot write the picture f.psf.gz: is the font of the picture\n", "f.psf.gz FONT_SIZE"},
    {"a folder this user may write but not list",
     "mkdir drop; chmod 333 drop\n"
     "$AS_OTHER_USER env ORVANDELMUIR_SCREEN=drop/screen.bin \"$ORV\" >/dev/null\n"
     "status=$?; chmod 755 drop; exit $status",
     0, "", "drop/, drop/screen.bin 4000"},
    {"read-only folder",
     "mkdir ro; printf 'old\\n' > ro/screen.bin; chmod 555 ro\n"
     "$AS_OTHER_USER env ORVANDELMUIR_SCREEN=ro/screen.bin \"$ORV\" >/dev/null\n"
     "status=$?; chmod 755 ro; exit $status",
     1, "ro/screen.bin: Permission denied\n", "ro/, ro/screen.bin 4"},
};

// Of the devices only /dev/null takes output by its name; the standard streams take it
// whatever they are but a terminal. A device is looked at, never opened, to learn its kind.
const TargetCase DEVICE_CASES[] = {
    {"/dev/full by its name", "ORVANDELMUIR_SCREEN=/dev/full \"$ORV\" >/dev/null", 1,
     "orvandelmuir: cannot write the screen image /dev/full: is a character device, not a file\n",
     ""},
    {"a device is never opened but to look at it",
     "strace -f -o trace.txt -e trace=open,openat env ASAN_OPTIONS=detect_leaks=0 "
     "ORVANDELMUIR_SCREEN=/dev/zero \"$ORV\" >/dev/null\n"
     "status=$?; grep '\"/dev/zero\"' trace.txt | grep -qv O_PATH && exit 98; rm trace.txt; "
     "exit $status",
     1, "/dev/zero: is a character device, not a file\n", ""},
    {"a link to a device, left as it is",
     "ln -s /dev/zero screen.bin\n"
     "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null",
     1, "screen.bin: is a character device, not a file\n", "screen.bin -> /dev/zero"},
    {"/dev/null by its name", "ORVANDELMUIR_SCREEN=/dev/null \"$ORV\" >/dev/null", 0, "", ""},
    {"standard output that is a device", "ORVANDELMUIR_SCREEN=- \"$ORV\" >/dev/zero", 0, "", ""},
    {"the font from standard input, which is /dev/null as standard output is",
     "ORVANDELMUIR_FONT=/proc/self/fd/0 \"$ORV\" --png x.png </dev/null >/dev/null", 1,
     "orvandelmuir: cannot draw the picture x.png: the font /proc/self/fd/0: not a regular file\n",
     ""},
};

// Two outputs are compared by what their names lead to, however they are spelt: "-" is
// standard output and never the file named "-".
const TargetCase SAME_TARGET_CASES[] = {
    {"standard output as - and as /dev/stdout", "\"$ORV\" --screen - --png /dev/stdout > both", 2,
     "orvandelmuir: '--screen' and '--png' name the same file\n", "both 0"},
    {"standard output as /dev/stdout and as /dev/fd/1",
     "\"$ORV\" --screen /dev/stdout --png /dev/fd/1 > both", 2,
     "'--screen' and '--png' name the same file\n", "both 0"},
    {"standard output and the file that standard output goes to",
     "\"$ORV\" --screen - --png ./both > both", 2, "'--screen' and '--png' name the same file\n",
     "both 0"},
    {"standard output and the file named -",
     "touch ./-; ORVANDELMUIR_FONT=\"$FONT\" \"$ORV\" --screen - --png ./- > screen.bin &&\n"
     "test -s ./- && rm ./-",
     0, "", "screen.bin 4000"},
    {"a new name spelt two ways", "\"$ORV\" --screen s.bin --png ./s.bin >/dev/null", 2,
     "'--screen' and '--png' name the same file\n", ""},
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
    // The screen image and the picture written to standard output end as the report does.
    {"the image into a pipe without a reader, SIGPIPE by default",
     WITHOUT_READER "\"$ORV\" --screen - >&5", 128 + SIGPIPE, "", ""},
    {"the picture into a pipe without a reader, SIGPIPE by default",
     WITHOUT_READER "ORVANDELMUIR_FONT=\"$FONT\" \"$ORV\" --png - >&5", 128 + SIGPIPE, "", ""},
    {"the picture into a pipe without a reader, SIGPIPE ignored",
     WITHOUT_READER "trap '' PIPE; ORVANDELMUIR_FONT=\"$FONT\" \"$ORV\" --png - >&5", 1,
     "orvandelmuir: cannot write the picture to standard output: Broken pipe\n", ""},
    {"file size limit", "ulimit -f 1; \"$ORV\" > report.txt", 1,
     "orvandelmuir: cannot write the report: File too large\n", "report.txt 1024"},
    {"appended to the profile being read", "cp \"$PROFILE\" p.ini; \"$ORV\" -m ./p.ini >> p.ini", 1,
     "orvandelmuir: cannot write the report: standard output goes to the profile being read\n",
     "p.ini PROFILE_SIZE"},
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
    {"the help past the file size limit", "ulimit -f 1; \"$ORV\" --help > help.txt", 1,
     "orvandelmuir: cannot write the help: File too large\n", "help.txt 1024"},
    {"the profile appended to itself",
     "cp \"$PROFILE\" p.ini; \"$ORV\" --describe -m ./p.ini >> p.ini", 1,
     "orvandelmuir: cannot write the profile: standard output goes to the profile being read\n",
     "p.ini PROFILE_SIZE"},
};

// Runs the commands as root of a mount namespace of its own whose /dev is a tmpfs of its
// own, holding the machine's /dev/null and stdin, stdout, stderr and fd as links into
// /proc/self/fd, so that nothing the commands do to /dev reaches the machine's. Exits 77
// where that cannot be made (not root), 98 when the commands left /dev changed, else with
// their status.
std::string in_private_dev(const std::string& commands) {
  return R"sh([ "$(id -u)" = 0 ] || exit 77
mkdir dev
unshare --mount bash -o pipefail -c '
  mount -t tmpfs tmpfs dev && touch dev/null && mount --bind /dev/null dev/null || exit 77
  ln -s /proc/self/fd dev/fd; ln -s /proc/self/fd/0 dev/stdin
  ln -s /proc/self/fd/1 dev/stdout; ln -s /proc/self/fd/2 dev/stderr
  mount --rbind dev /dev || exit 77
  eval "$1"; status=$?
  test "$(ls -l /dev | cut -c1 | tr -d "\n")" = "tlclll" || exit 98
  exit $status' inner "$(cat <<'INNER'
)sh" + commands +
         "\nINNER\n)\"; status=$?; rmdir dev; exit $status";
}

// The /dev cases: nothing there is made or replaced, whatever a name there leads to.
const TargetCase DEV_CASES[] = {
    {"/dev/stdin from a file",
     "printf 'in\\n' > in.txt; ORVANDELMUIR_SCREEN=/dev/stdin \"$ORV\" < in.txt >/dev/null", 1,
     "/dev/stdin: is the file standard input comes from\n", "in.txt 3"},
    {"a new name in /dev", "ORVANDELMUIR_SCREEN=/dev/screen.bin \"$ORV\" >/dev/null", 1,
     "/dev/screen.bin: is in /dev, where no file is made or replaced\n", ""},
    {"a link in /dev to a file",
     "printf 'other\\n' > other; ln -s \"$PWD/other\" /dev/other\n"
     "ORVANDELMUIR_SCREEN=/dev/other \"$ORV\" >/dev/null; status=$?; rm /dev/other; exit $status",
     1, "/dev/other: is in /dev, where no file is made or replaced\n", "other 6"},
    {"/dev/stdout into a pipe",
     "ORVANDELMUIR_SCREEN=/dev/stdout \"$ORV\" | tail -c 4000 > tail.bin", 0, "", "tail.bin 4000"},
    // Decided by the file system, not by the path.
    {"a file system mounted in /dev, mounted again elsewhere",
     "mkdir /dev/shm shm && mount -t tmpfs tmpfs /dev/shm && mount --bind /dev/shm shm &&\n"
     "ORVANDELMUIR_SCREEN=shm/s.bin \"$ORV\" >/dev/null\n"
     "status=$?; umount shm /dev/shm; rmdir shm /dev/shm; exit $status",
     1, "shm/s.bin: is on the file system of /dev/shm, where no file is made or replaced\n", ""},
};

TEST_F(OutputTargets, ScreenImageIsWrittenWholeOrNotAtAll) {
  expect_cases(SCREEN_IMAGE_CASES);
}

TEST_F(OutputTargets, DevicesTakeNoOutputButDevNullAndTheStandardStreams) {
  expect_cases(DEVICE_CASES);
}

TEST_F(OutputTargets, OutputsAreComparedByWhatTheirNamesLeadTo) {
  expect_cases(SAME_TARGET_CASES);
}

TEST_F(OutputTargets, ReportThatCannotBeWrittenIsReported) {
  expect_cases(REPORT_CASES);
}

TEST_F(OutputTargets, CommandOutputThatCannotBeWrittenIsReported) {
  expect_cases(COMMAND_CASES);
}

TEST_F(OutputTargets, NothingInDevIsMadeOrReplaced) {
  const Outcome probe = run(in_private_dev("true"));
  if (probe.status == 77) GTEST_SKIP() << "no mount namespace of root here: " << probe.error;
  expect_cases(DEV_CASES, &in_private_dev);
}

// A run killed between naming its temporary file and renaming it leaves the file; the next
// run that writes into the folder removes it, and only it: not one that a live run holds
// (locked), nor one of another name or another user's, nor one too new to tell.
TEST_F(OutputTargets, TemporaryFileOfAKilledRunIsRemovedByTheNext) {
  const Outcome killed = run(
      "printf 'old\\n' > screen.bin\n"
      "strace -f -o /dev/null -e trace=renameat,renameat2 -e inject=renameat,renameat2:signal=KILL "
      "env ASAN_OPTIONS=detect_leaks=0 ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null\n"
      "test $? = 137 || exit 98; ls -A > ../killed.txt; touch -d '1 minute ago' .orvandelmuir-*\n"
      "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null");
  EXPECT_EQ(killed.status, 0) << killed.error;
  EXPECT_TRUE(std::regex_match(testing::read_file(base_ / "killed.txt"),
                               std::regex("\\.orvandelmuir-[0-9A-F]{12}\\.tmp\nscreen\\.bin\n")));
  EXPECT_EQ(killed.left, "screen.bin 4000");

  const bool root = geteuid() == 0;
  const Outcome others =
      run("touch -d '1 minute ago' .orvandelmuir-00000000000A.tmp .orvandelmuir-00000000000B.tmp "
          ".orvandelmuir-00000000000b.tmp .orvandelmuir-0000000000.tmp\n"
          "touch .orvandelmuir-00000000000C.tmp\n" +
          std::string(root ? "touch -d '1 minute ago' .orvandelmuir-00000000000D.tmp; "
                             "chown 65534 .orvandelmuir-00000000000D.tmp\n"
                           : "") +
          "exec 7<.orvandelmuir-00000000000A.tmp && flock -n 7 || exit 97\n"
          "ORVANDELMUIR_SCREEN=screen.bin \"$ORV\" >/dev/null");
  EXPECT_EQ(others.status, 0) << others.error;
  EXPECT_EQ(others.left,
            std::string(".orvandelmuir-0000000000.tmp 0, .orvandelmuir-00000000000A.tmp 0, "
                        ".orvandelmuir-00000000000C.tmp 0, ") +
                (root ? ".orvandelmuir-00000000000D.tmp 0, " : "") +
                ".orvandelmuir-00000000000b.tmp 0, screen.bin 4000");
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
  EXPECT_EQ(testing::read_file(base_ / "run/found.txt"), "screen.bin 4\n");

  const Outcome report = run(in_full_tmpfs("\"$ORV\" > full/report.txt"));
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.error, "orvandelmuir: cannot write the report: No space left on device\n");
}

}  // namespace
}  // namespace orv
