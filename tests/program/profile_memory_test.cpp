// The program under address-space limits: reading a large valid profile, and drawing a
// picture. At every limit it either succeeds or gives its one-line fault, never an abort.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "front/commands/profile_file.h"
#include "support/profile_text.h"
#include "support/program_run.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

struct LimitedRun {
  int status = -1;  // as waitpid reports it
  std::string error;
};

// The program run on the profile with its address space limited to the given bytes, and
// drawing the picture at png where one is named.
LimitedRun run_limited(const std::string& profile, rlim_t address_space,
                       const std::string& png = "") {
  // Standard error in a file of this test process's own: the two sweeps run side by side
  // and run the same profile.
  const fs::path error_path =
      fs::temp_directory_path() / ("orv_memory_" + std::to_string(getpid()) + ".stderr");
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit = {address_space, address_space};
    setrlimit(RLIMIT_AS, &limit);
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    setenv("ORVANDELMUIR_MACHINE", profile.c_str(), 1);
    unsetenv("ORVANDELMUIR_SCREEN");
    unsetenv("ORVANDELMUIR_FONT");
    if (png.empty()) {
      unsetenv("ORVANDELMUIR_PNG");
    } else {
      setenv("ORVANDELMUIR_PNG", png.c_str(), 1);
    }
    const char* program = std::getenv("ORV_PROGRAM");
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  LimitedRun run;
  waitpid(child, &run.status, 0);
  run.error = testing::read_file(error_path);
  fs::remove(error_path);
  return run;
}

constexpr rlim_t STEP = 128 << 10;

// Below some limit the process cannot even start; the limits tried start where a small
// profile paints.
rlim_t smallest_limit_that_paints() {
  const std::string small = testing::source_path("machines/worked-example.ini");
  rlim_t start = STEP;
  while (start < (rlim_t{64} << 20) && run_limited(small, start).status != 0) start += STEP;
  return start;
}

TEST(ProfileMemoryLimit, RunningOutOfMemoryIsAProfileFault) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit tried "
                  "here; the release build's tests run this";
#endif
  // The worked example followed by comment lines up to the largest profile read.
  std::string text = testing::worked_example_profile();
  const std::string comment = "# " + std::string(4000, 'x') + "\n";
  while (text.size() + comment.size() <= commands::MAX_PROFILE_BYTES) text += comment;
  const fs::path profile =
      fs::temp_directory_path() / ("orv_memory_" + std::to_string(getpid()) + ".ini");
  std::ofstream(profile, std::ios::binary) << text;

  const rlim_t start = smallest_limit_that_paints();

  const std::string out_of_memory =
      "orvandelmuir: " + profile.string() + ": out of memory reading the profile\n";
  bool painted = false;
  bool faulted = false;
  for (rlim_t limit = start; limit <= start + (rlim_t{4} << 20); limit += STEP) {
    SCOPED_TRACE(std::to_string(limit >> 10) + " KB");
    const LimitedRun run = run_limited(profile.string(), limit);
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    if (WEXITSTATUS(run.status) == 0) {
      EXPECT_EQ(run.error, "");
      painted = true;
    } else {
      EXPECT_EQ(WEXITSTATUS(run.status), 2);
      EXPECT_EQ(run.error, out_of_memory);
      faulted = true;
    }
  }
  fs::remove(profile);
  EXPECT_TRUE(faulted) << "no limit was small enough to make reading the profile fail";
  EXPECT_TRUE(painted) << "no limit was large enough to paint";
}

// Drawing the picture (the font read, the pixels, the PNG) under every limit from where the
// report paints to where the picture is drawn: the picture's one line, which says that
// memory ran out, and status 1, or the picture, and no file left where it failed.
TEST(PictureMemoryLimit, RunningOutOfMemoryIsAPictureFault) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit tried "
                  "here; the release build's tests run this";
#endif
  const std::string profile = testing::source_path("machines/worked-example.ini");
  const std::string png =
      (fs::temp_directory_path() / ("orv_memory_" + std::to_string(getpid()) + ".png")).string();
  const std::string picture_fault = "orvandelmuir: cannot draw the picture " + png + ": ";
  bool drawn = false;
  bool faulted = false;
  for (rlim_t limit = smallest_limit_that_paints(); limit <= (rlim_t{64} << 20) && !drawn;
       limit += STEP) {
    SCOPED_TRACE(std::to_string(limit >> 10) + " KB");
    const LimitedRun run = run_limited(profile, limit, png);
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    if (WEXITSTATUS(run.status) == 0) {
      EXPECT_EQ(run.error, "");
      EXPECT_TRUE(fs::exists(png));
      drawn = true;
    } else {
      EXPECT_EQ(WEXITSTATUS(run.status), 1);
      EXPECT_EQ(run.error, picture_fault + "out of memory\n");
      EXPECT_FALSE(fs::exists(png));
      faulted = true;
    }
  }
  fs::remove(png);
  EXPECT_TRUE(faulted) << "no limit was small enough to make drawing the picture fail";
  EXPECT_TRUE(drawn) << "no limit was large enough to draw the picture";
}

}  // namespace
}  // namespace orv
