#include "support/program_test.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace orv::testing {

void ProgramTest::SetUp() {
  ASSERT_NE(std::getenv("ORV_PROGRAM"), nullptr) << "ORV_PROGRAM names the program under test";
  // A parameterised suite's name holds a "/", which must not make a folder of its own.
  std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
  std::replace(suite.begin(), suite.end(), '/', '_');
  folder_ =
      std::filesystem::temp_directory_path() / ("orv_" + suite + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

void ProgramTest::TearDown() {
  std::filesystem::remove_all(folder_);
}

ProgramRun ProgramTest::run(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& variables) const {
  return run_program(arguments, variables, folder_.string(), working_folder_);
}

std::string ProgramTest::image_of(std::vector<std::string> arguments,
                                  const std::vector<std::string>& variables) const {
  const std::string image = path("image.bin");
  std::filesystem::remove(image);
  arguments.insert(arguments.end(), {"--screen", image});
  const ProgramRun result = run(arguments, variables);
  EXPECT_EQ(result.status, 0) << result.err;
  return read_file(image);
}

}  // namespace orv::testing
