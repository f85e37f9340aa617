// --describe writes the machine as a profile, in key lines or as JSON; --machine of either
// paints exactly the screen of the original run, for the host and for every shipped
// profile.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "profile/schema.h"
#include "program_facts.h"
#include "support/program_run.h"
#include "support/program_test.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::read_file;

class DescribeRoundTrip : public testing::ProgramTest {
 protected:
  // The runs are in /proc, whose file system has no blocks, so that the host's disk space
  // cannot change between them.
  DescribeRoundTrip() { working_folder_ = "/proc"; }

  // The original run's screen, then the screen of the described profile's run.
  void expect_round_trip(const std::vector<std::string>& machine,
                         const std::vector<std::string>& variables) {
    const std::string original = image_of(machine, variables);
    ASSERT_EQ(original.size(), 4000u);
    std::vector<std::string> describe = machine;
    describe.push_back("--describe");
    const ProgramRun described = run(describe, variables);
    ASSERT_EQ(described.status, 0) << described.err;
    EXPECT_EQ(described.err, "");
    expect_profile_form(described.out);
    const fs::path profile = folder_ / "described.ini";
    std::ofstream(profile) << described.out;
    EXPECT_EQ(image_of({"--machine", profile.string()}, variables), original) << described.out;

    describe.push_back("--format=json");
    const ProgramRun json = run(describe, variables);
    ASSERT_EQ(json.status, 0) << json.err;
    const fs::path json_profile = folder_ / "described.json";
    std::ofstream(json_profile) << json.out;
    EXPECT_EQ(image_of({"--machine", json_profile.string()}, variables), original) << json.out;
  }

  // Comment lines that name the program and its version, one blank line, then every key in
  // the written order.
  static void expect_profile_form(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(
        line.rfind(std::string("# Described by orvandelmuir ") + PROGRAM_VERSION + " from ", 0), 0u)
        << line;
    while (line.rfind("# ", 0) == 0) std::getline(lines, line);
    EXPECT_EQ(line, "");
    for (const KeyRow& key : PROFILE_SCHEMA) {
      std::getline(lines, line);
      EXPECT_EQ(line.substr(0, line.find(" = ")), key.name);
    }
    EXPECT_FALSE(std::getline(lines, line)) << "after the last key: " << line;
  }
};

TEST_F(DescribeRoundTrip, EveryShippedProfile) {
  const fs::path machines = testing::source_path("machines");
  int profiles = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(machines)) {
    if (entry.path().extension() != ".ini") continue;
    ++profiles;
    SCOPED_TRACE(entry.path().filename().string());
    expect_round_trip({"--machine", entry.path().string()}, {});
  }
  EXPECT_GT(profiles, 0);
}

TEST_F(DescribeRoundTrip, TheHost) {
  expect_round_trip({}, {"TERM=xterm-256color", "LANG=C.UTF-8"});
}

}  // namespace
}  // namespace orv
