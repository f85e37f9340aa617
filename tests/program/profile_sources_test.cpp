// Profiles from anywhere a shell can give them: standard input ("-"), /dev/stdin, a pipe,
// <(...) and a FIFO are read to their end, within the same 1 MB limit and with the same
// messages as a file.

#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/command_run.h"
#include "support/program_run.h"
#include "support/program_test.h"
#include "support/source_files.h"

namespace orv {
namespace {

using testing::ProgramRun;

class ProfileSources : public testing::ProgramTest {
 protected:
  // A bash command line run in the test's folder, $P the program; its exit status, with its
  // standard error in the file "err".
  int bash(const std::string& command) const {
    const std::string line = "cd '" + folder_.string() + "' && P='" + std::getenv("ORV_PROGRAM") +
                             "' bash -c '" + command + "' 2>err";
    const int status = testing::run_command(line).status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string err() const { return testing::read_file(path("err")); }

  const std::string shipped_at = testing::source_path("machines/ibm-pc-at.ini");
};

TEST_F(ProfileSources, StandardInputPipesAndSubstitutionsPaintTheSameScreen) {
  ASSERT_EQ(bash("$P -m ibm-pc-at -s expected.bin >/dev/null"), 0) << err();
  const std::string expected = testing::read_file(path("expected.bin"));
  ASSERT_EQ(expected.size(), 4000u);
  const std::string at = "\"" + shipped_at + "\"";
  for (const std::string& command : std::vector<std::string>{
           "$P -m ibm-pc-at --describe | $P -m - -s got.bin",
           "$P -m - -s got.bin < " + at,
           "cat " + at + " | $P -m /dev/stdin -s got.bin",
           "$P -m <($P -m ibm-pc-at --describe) -s got.bin",
           "ORVANDELMUIR_MACHINE=- $P -s got.bin < " + at,
       }) {
    SCOPED_TRACE(command);
    std::remove(path("got.bin").c_str());
    ASSERT_EQ(bash(command + " >/dev/null"), 0) << err();
    EXPECT_EQ(testing::read_file(path("got.bin")), expected);
  }
}

TEST_F(ProfileSources, FifoIsReadOnceItsWriterComes) {
  const std::string fifo = path("profile.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo) << testing::read_file(shipped_at); });
  const ProgramRun run_on_fifo = run({"-m", fifo, "--describe"});
  writer.join();
  EXPECT_EQ(run_on_fifo.status, 0) << run_on_fifo.err;
  EXPECT_NE(run_on_fifo.out.find("model_byte = 0xFC"), std::string::npos) << run_on_fifo.out;
}

// The same faults as a file's, named "standard input" where that is what was read.
TEST_F(ProfileSources, FaultsOfStandardInputAndOfPipesOverTheLimit) {
  EXPECT_EQ(bash("head -c 1100000 /dev/zero | $P -m -"), 2);
  EXPECT_EQ(err(), "orvandelmuir: standard input: larger than 1048576 bytes\n");
  EXPECT_EQ(bash("$P -m <(head -c 1100000 /dev/zero) >/dev/null"), 2);
  EXPECT_NE(err().find(": larger than 1048576 bytes\n"), std::string::npos) << err();
  EXPECT_EQ(bash("$P -m /dev/zero"), 2);
  EXPECT_EQ(err(), "orvandelmuir: /dev/zero: larger than 1048576 bytes\n");
  EXPECT_EQ(bash("printf \"model_byte = 0x1FF\\n\" | $P -m -"), 2);
  EXPECT_EQ(err().rfind("orvandelmuir: standard input:1: ", 0), 0u) << err();
  EXPECT_EQ(bash("$P -m - </dev/null"), 2);
  EXPECT_EQ(err(), "orvandelmuir: standard input: empty file: no key = value lines\n");
}

}  // namespace
}  // namespace orv
