#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace orv::testing {

// A test of the program under test (ORV_PROGRAM) with a folder of its own under the
// temporary folder, for the files it writes and the program's outputs; the folder is made
// when the test starts and removed when it ends.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A run with the arguments and "NAME=value" variables, in working_folder_ where set.
  ProgramRun run(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& variables = {}) const;

  // The screen image of a run with these options, which must succeed.
  std::string image_of(std::vector<std::string> arguments,
                       const std::vector<std::string>& variables = {}) const;

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
  std::string working_folder_;
};

}  // namespace orv::testing
