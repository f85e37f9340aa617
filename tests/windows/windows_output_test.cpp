// The Windows program's output rules under Wine, by the names a user gives: a link is
// replaced and what it leads to never touched; the console and devices are refused by name;
// the files of the standard streams, read-only files and files another program holds are
// never written over; long paths are files, compared as files; a refused write leaves no
// temporary file.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/source_files.h"
#include "windows_program.h"

// Each test sets up files, links or FIFOs in its own folder from the Unix side, runs the Windows
// program there through run_exe, and then checks exit status, message and what is left on disk.
// The fixture supplies a private copy of a profile, and where a written screen is checked, the
// image painted by the Linux program is the standard. HeldFile is the one helper with a process of
// its own: it talks to a second Windows program over two pipes and has to outlive the runs that
// should meet the held file. Paths are spelled with slashes for the checks here and with
// backslashes for the program.
extern char** environ;

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::read_file;

// A Windows program of the tests' own that holds a file open, sharing it for reading only,
// while this lives.
class HeldFile {
 public:
  HeldFile(const std::string& folder, const std::string& name) {
    int to_holder[2] = {-1, -1};
    int from_holder[2] = {-1, -1};
    if (pipe(to_holder) != 0 || pipe(from_holder) != 0) return;
    // The child gets the two pipes as its standard input and output. It must also close its copy
    // of to_holder[1]: while it held a write end of its own input, that input could never end.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_holder[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_holder[1], 1);
    posix_spawn_file_actions_addclose(&actions, to_holder[1]);
    posix_spawn_file_actions_addclose(&actions, from_holder[0]);
    // The child starts in the test's folder, so name is taken relative to it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const std::string holder = testing::WINDOWS_TREE + "/orv_hold_file.exe";
    std::vector<std::string> words = {ORV_WINE_PATH, holder, name};
    // argv points into the strings of words, so words must not change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Wine's two settings go in ahead of the inherited variables, so a search from the front, as
    // getenv makes, finds these first even if the environment has its own.
    std::vector<std::string> variables = {"WINEPREFIX=" ORV_WINE_PREFIX_PATH, "WINEDEBUG=-all"};
    for (char** variable = environ; *variable != nullptr; ++variable)
      variables.push_back(*variable);
    // The pointers are taken only once variables has stopped growing, since a push_back may move
    // the strings and leave earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, ORV_WINE_PATH, &actions, nullptr, argv.data(), envp.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends before it reads. With its own copy of from_holder[1]
    // still open, the read below could wait for ever on a holder that had failed instead of seeing
    // the end of the pipe.
    close(to_holder[0]);
    close(from_holder[1]);
    release_ = to_holder[1];
    // Five zeroed bytes leave a terminator after the four that are read. The read blocks until the
    // holder reports, so once the constructor returns with held_ true there is no race with the
    // runs that follow.
    char said[5] = {};
    held_ = pid_ > 0 && read(from_holder[0], said, 4) == 4 && std::string(said) == "held";
    close(from_holder[0]);
  }
  ~HeldFile() {
    // Closing the pipe ends the holder's input, and that must come before the wait: a holder still
    // waiting for its input to end would keep waitpid from returning.
    if (release_ >= 0) close(release_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  // A copy would close the same descriptor and wait for the same process a second time.
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  // False when a pipe, the spawn or the holder's report failed; a test must check it before
  // relying on the file being held.
  bool held() const { return held_; }

 private:
  // Stays -1 unless the spawn succeeded, so the destructor has nothing to wait for.
  pid_t pid_ = -1;
  // The write end of the holder's standard input, kept open for as long as the file is to be held.
  int release_ = -1;
  bool held_ = false;
};

class WindowsOutput : public testing::WindowsProgram {
 protected:
  void SetUp() override {
    WindowsProgram::SetUp();
    profile_ = path("mine.ini");
    // A copy, because some tests aim output at the profile being read and the shipped file must
    // not be at risk.
    fs::copy_file(testing::source_path("machines/ibm-pc-at.ini"), profile_);
  }

  void write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a program runs. Its folder must exist already, as ofstream makes none.
    std::ofstream(path(name), std::ios::binary) << text;
  }

  // The temporary files anywhere in the test's folder: ours, and ReplaceFile's on Wine.
  std::vector<std::string> temporary_files() const {
    std::vector<std::string> found;
    // The walk does not follow links to folders, so a folder with an alias is searched once.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
    }
    return found;
  }

  // The screen image of the profile, as the Linux program paints it.
  std::string expected_image() const { return image_of({"-m", profile_}); }

  std::string profile_;
};

TEST_F(WindowsOutput, LinksAreReplacedAndWhatTheyLeadToIsNeverTouched) {
  fs::create_directories(path("keep"));
  fs::create_directories(path("out"));
  write("keep/precious.txt", "precious\n");
  const std::string expected = expected_image();
  const struct {
    const char* name;
    const char* leads_to;
    std::optional<std::string> fault;  // nothing where the link is replaced
  } cases[] = {
      {"a link to a file", "../keep/precious.txt", std::nullopt},
      {"a link that leads nowhere", "../keep/nothing.bin", std::nullopt},
      {"a link to the profile being read", "../mine.ini", "is the profile being read"},
      {"a link to a folder", "../keep", "is a folder, not a file"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string link = "out/" + std::to_string(++number) + ".bin";
    // A relative target is resolved from the link's own folder: from out/1.bin,
    // "../keep/precious.txt" reaches keep/precious.txt.
    fs::create_symlink(c.leads_to, path(link));
    const ProgramRun result =
        run_exe({"-m", "mine.ini", "--screen", "out\\" + std::to_string(number) + ".bin"});
    if (!c.fault) {
      EXPECT_EQ(result.status, 0) << result.err;
      // This has to be checked apart from the content, since reading the path would follow a link
      // that was still there and could find the right image behind it.
      EXPECT_FALSE(fs::is_symlink(path(link)));
      EXPECT_TRUE(read_file(path(link)) == expected);
      continue;
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(": " + *c.fault + "\n"), std::string::npos) << result.err;
    EXPECT_TRUE(fs::is_symlink(path(link)));
  }
  EXPECT_EQ(read_file(path("keep/precious.txt")), "precious\n");
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(fs::exists(path("keep/nothing.bin")));
  EXPECT_EQ(read_file(profile_), read_file(testing::source_path("machines/ibm-pc-at.ini")));
  EXPECT_EQ(temporary_files(), std::vector<std::string>{});
}

// Wine cannot say which file a handle inherited from a Unix shell is but by its index.
TEST_F(WindowsOutput, FilesOfTheStandardStreamsAreNeverWrittenOver) {
  for (const char* file : {"in.bin", "log.txt", "errors.txt"}) write(file, "old\n");
  const struct {
    const char* file;
    std::vector<std::string> arguments;
    const char* redirections;
    const char* fault;
  } cases[] = {
      {"mine.ini",
       {"-m", "mine.ini"},
       ">> mine.ini",
       "orvandelmuir: cannot write the report: standard output goes to the profile being read\n"},
      {"in.bin",
       {"-m", "mine.ini", "--screen", "in.bin"},
       "< in.bin",
       ": is the file standard input comes from\n"},
      {"log.txt",
       {"-m", "mine.ini", "--screen", "log.txt"},
       ">> log.txt",
       ": is the file standard output goes to\n"},
      {"errors.txt",
       {"-m", "mine.ini", "--screen", "errors.txt"},
       "2>> errors.txt",
       ": is the file standard error goes to\n"},
  };
  const std::string profile = read_file(profile_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.redirections);
    const std::string before = read_file(path(c.file));
    // The shell opens the redirections before the program starts. They append, because a plain ">"
    // would empty the file before the program had any chance to refuse it.
    const ProgramRun result = run_exe(c.arguments, {}, c.redirections);
    EXPECT_EQ(result.status, 1);
    const std::string after = read_file(path(c.file));
    // Finding the old text at position 0 makes it a prefix. The whole file cannot be compared,
    // because errors.txt rightly gains the error message.
    EXPECT_EQ(after.rfind(before, 0), 0u) << "only appended to";
    // With standard error redirected to errors.txt, the message is in that file and not in
    // result.err.
    const std::string& errors = std::string(c.file) == "errors.txt" ? after : result.err;
    EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
  }
  EXPECT_EQ(read_file(profile_), profile);
}

TEST_F(WindowsOutput, NamesThatAreNoFilesAreRefusedWithTheReason) {
  ASSERT_EQ(mkfifo(path("fifo.bin").c_str(), 0600), 0);
  const std::string terminal = " is not written to a terminal\nTry 'orvandelmuir --help'.\n";
  // The last part of the name decides, whatever its case, its extension or a blank before the
  // extension: "out\Con .bin" is CON. Console names end with status 2 as misuse, other refused
  // devices and pipes with 1, and the null device is accepted.
  const struct {
    const char* option;
    const char* name;
    int status;
    std::string fault;  // the end of the message's first line
  } cases[] = {
      {"--screen", "CON", 2, "the screen image" + terminal},
      {"--screen", "con.txt", 2, "the screen image" + terminal},
      {"--png", "CONOUT$", 2, "the picture" + terminal},
      {"--screen", "out\\Con .bin", 2, "the screen image" + terminal},
      {"--screen", "PRN", 1, "PRN: is the printer PRN, not a file\n"},
      {"--screen", "LPT1", 1, "LPT1: is the printer port LPT1, not a file\n"},
      {"--screen", "lpt1.txt", 1, "lpt1.txt: is the printer port LPT1, not a file\n"},
      {"--screen", "COM1", 1, "COM1: is the serial port COM1, not a file\n"},
      {"--png", "com1.png", 1, "com1.png: is the serial port COM1, not a file\n"},
      {"--screen", "AUX", 1, "AUX: is the auxiliary port AUX, not a file\n"},
      {"--screen", "\\\\.\\PhysicalDrive0", 1, "PhysicalDrive0: is a device, not a file\n"},
      {"--screen", "Z:\\dev\\zero", 1, "zero: is a device, not a file\n"},
      {"--screen", "fifo.bin", 1, "fifo.bin: is a FIFO, which Wine opens for reading too"},
      {"--screen", "\\\\.\\pipe\\orvandelmuir-nobody", 1, "nobody: is a pipe that nobody reads ("},
      {"--screen", "NUL", 0, ""},
      {"--png", "nul.png", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.name);
    const ProgramRun result = run_exe({"-m", "mine.ini", c.option, c.name});
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.fault), std::string::npos) << result.err;
    if (c.status == 2) {
      EXPECT_EQ(result.out, "") << "nothing is painted";
    }
  }
  // Still a FIFO, so the refused run did not put an ordinary file in its place.
  EXPECT_TRUE(fs::is_fifo(path("fifo.bin")));
  EXPECT_EQ(temporary_files(), std::vector<std::string>{});
}

// A name that is a device reads the device, or waits on it for ever; a FIFO under Wine never
// ends.
TEST_F(WindowsOutput, DeviceNamesAreNoInputs) {
  ASSERT_EQ(mkfifo(path("fifo.ini").c_str(), 0600), 0);
  // A bare word such as com1 is looked up among the shipped machines, while one with an extension
  // or a folder is taken as a file name and meets the device check. The last two cases reach that
  // check through the font, which a picture needs, and end with status 1 instead of 2.
  const struct {
    std::vector<std::string> arguments;
    const char* font;
    int status;
    const char* fault;
  } cases[] = {
      {{"-m", "com1"}, "", 2, "no shipped machine is named 'com1'"},
      {{"-m", "aux"}, "", 2, "no shipped machine is named 'aux'"},
      {{"-m", "nul"}, "", 2, "no shipped machine is named 'nul'"},
      {{"-m", "prn"}, "", 2, "no shipped machine is named 'prn'"},
      {{"-m", "lpt1"}, "", 2, "no shipped machine is named 'lpt1'"},
      {{"-m", "COM1.ini"}, "", 2, "orvandelmuir: COM1.ini: is the serial port COM1, not a file\n"},
      {{"-m", ".\\Nul.ini"}, "", 2, ": is the null device NUL, not a file\n"},
      {{"-m", "out\\aux.ini"}, "", 2, ": is the auxiliary port AUX, not a file\n"},
      {{"-m", "fifo.ini"}, "", 2, "fifo.ini: is a FIFO, not a file"},
      {{"-m", "mine.ini", "--png", "out.png"}, "COM1", 1, "is the serial port COM1, not a file\n"},
      {{"-m", "mine.ini", "--png", "out.png"},
       "fonts\\lpt2.psf",
       1,
       "is the printer port LPT2, not a file\n"},
  };
  for (const auto& c : cases) {
    // Reads the second argument, so a case needs at least two.
    SCOPED_TRACE(c.arguments[1] + " " + c.font);
    const ProgramRun result = run_exe(c.arguments, {std::string("ORVANDELMUIR_FONT=") + c.font});
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.fault), std::string::npos) << result.err;
  }
  EXPECT_FALSE(fs::exists(path("out.png")));
}

// In a folder of its own, where ReplaceFile on Wine makes a temporary file of its own.
TEST_F(WindowsOutput, FilesTheUserMayNotWriteAreRefusedAndNothingIsLeft) {
  fs::create_directories(path("out"));
  write("out/read-only.bin", "old\n");
  // Write permission is taken away after the content is in place, since the test writes the file
  // itself.
  fs::permissions(path("out/read-only.bin"), fs::perms::owner_read | fs::perms::group_read);
  write("out/held.bin", "old\n");
  // Lives to the end of the test, so the file is held during the runs and the checks after them.
  const HeldFile holder(folder_.string(), "out\\held.bin");
  ASSERT_TRUE(holder.held());
  for (const char* file : {"read-only.bin", "held.bin"}) {
    SCOPED_TRACE(file);
    const std::string name = std::string("out\\") + file;
    const ProgramRun result = run_exe({"-m", "mine.ini", "--screen", name});
    EXPECT_EQ(result.status, 1);
    // The message must begin with this text; the system's own reason follows and is left unchecked
    // because its wording is not ours.
    EXPECT_EQ(result.err.rfind("orvandelmuir: cannot write the screen image " + name + ": ", 0), 0u)
        << result.err;
    EXPECT_EQ(read_file(path(std::string("out/") + file)), "old\n");
  }
  // The program must not get its way by making the file writable, so the owner's write bit has to
  // be still off.
  EXPECT_EQ(fs::status(path("out/read-only.bin")).permissions() & fs::perms::owner_write,
            fs::perms::none);
  EXPECT_EQ(temporary_files(), std::vector<std::string>{});
}

// Over MAX_PATH the full path is the \\?\ form's; two spellings of one file, or a folder
// reached two ways, are one file whether it is there yet or not.
TEST_F(WindowsOutput, LongPathsAreFilesComparedAsFiles) {
  // Kept by itself so that a case below can step out of the last folder and back in. The relative
  // path alone is 100 + 1 + 100 + 1 + 80 = 282 characters, past 260 before the test's folder is
  // added, while no single name is over 100.
  const std::string deep_tail(80, 'c');
  const std::string deep = std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + deep_tail;
  fs::create_directories(path(deep));
  std::string windows_deep = deep;
  std::replace(windows_deep.begin(), windows_deep.end(), '/', '\\');
  ASSERT_GT(path(deep).size(), 260u);
  const std::string expected = expected_image();
  // The same command twice: the first run creates s.bin, the second finds it there and has to
  // replace it.
  for (const char* run : {"a new file", "the file replaced"}) {
    SCOPED_TRACE(run);
    const ProgramRun written = run_exe({"-m", "mine.ini", "--screen", windows_deep + "\\s.bin"});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(read_file(path(deep + "/s.bin")) == expected);
  }
  fs::create_directories(path("out"));
  fs::create_directory_symlink("out", path("alias"));
  write("out/a.bin", "old\n");
  // Two names for one file with no link to resolve, so comparing paths, however normalized, could
  // not tell that they are the same.
  fs::create_hard_link(path("out/a.bin"), path("out/hard.bin"));
  // In turn: a "." in the path; a step up and back down with the name in capitals; a file not
  // there yet whose folder is reached through a link; and two hard links.
  const struct {
    std::string screen, png;
  } cases[] = {
      {windows_deep + "\\s.bin", windows_deep + "\\.\\s.bin"},
      {windows_deep + "\\s.bin", windows_deep + "\\..\\" + deep_tail + "\\S.BIN"},
      {"out\\new.bin", "alias\\new.bin"},
      {"out\\a.bin", "out\\hard.bin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.png);
    const ProgramRun result = run_exe({"-m", "mine.ini", "--screen", c.screen, "--png", c.png});
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_NE(result.err.find(" name the same file\n"), std::string::npos) << result.err;
  }
  // The refusal must come before either output is written: the long file keeps its image, new.bin
  // is not created and the hard link keeps its old text.
  EXPECT_TRUE(read_file(path(deep + "/s.bin")) == expected);
  EXPECT_FALSE(fs::exists(path("out/new.bin")));
  EXPECT_EQ(read_file(path("out/hard.bin")), "old\n");
  // "-" is standard output, never the file named "-".
  const ProgramRun apart = run_exe({"-m", "mine.ini", "--screen", "-", "--png", ".\\-"});
  EXPECT_EQ(apart.status, 0) << apart.err;
  EXPECT_TRUE(apart.out == expected);
  EXPECT_TRUE(fs::is_regular_file(path("-")));
  EXPECT_EQ(temporary_files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orv
