/*
 * Runs the program through the shell with ORVANDELMUIR_SCREEN naming a file, and judges it by its
 * exit status and by the bytes in that file or, where the path cannot be created, by its standard
 * error.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/program_run.h"

namespace {

std::string program() {
  return std::getenv("ORV_PROGRAM");
}

// A file of this process's own, so that test runs side by side do not meet.
std::string temporary_path(const std::string& name) {
  return ::testing::TempDir() + "orvandelmuir-" + std::to_string(getpid()) + "-" + name;
}

TEST(ScreenImage, SavesTheFinalScreenAsCharacterAttributePairs) {
  const std::string path = temporary_path("screen.bin");
  // An image left behind under the same process number could otherwise pass for this run's.
  std::remove(path.c_str());
  const std::string command = "ORVANDELMUIR_SCREEN='" + path + "' '" + program() + "' >/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  const std::string image = orv::testing::read_file(path);
  ASSERT_EQ(image.size(), 4000u);
  const auto cell = [&](int row, int column) {
    // Rows and columns count from 1, two bytes a cell, row after row: cell (2, 31) starts at (80 +
    // 30) * 2 = 220, and (25, 80) at 3998, the last pair of the 4000 bytes.
    const std::size_t at = static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2);
    // Where char is signed, 201 would otherwise read as -55.
    return std::pair<int, int>(static_cast<unsigned char>(image[at]),
                               static_cast<unsigned char>(image[at + 1]));
  };
  EXPECT_EQ(cell(1, 1), std::make_pair(201, 0x07));
  EXPECT_EQ(cell(1, 79), std::make_pair(187, 0x07));
  EXPECT_EQ(cell(2, 31), std::make_pair(static_cast<int>('O'), 0x0E));
  EXPECT_EQ(cell(25, 80), std::make_pair(static_cast<int>(' '), 0x07));
  std::remove(path.c_str());
}

TEST(ScreenImage, UnwritablePathIsReportedButTheReportStillSucceeds) {
  const std::string error_path = temporary_path("screen-error.txt");
  const std::string command = "ORVANDELMUIR_SCREEN=/nonexistent-dir/screen.bin '" + program() +
                              "' >/dev/null 2>'" + error_path + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  const std::string error = orv::testing::read_file(error_path);
  std::remove(error_path.c_str());
  // Only the path is looked for, so the message around it may be reworded.
  EXPECT_NE(error.find("/nonexistent-dir/screen.bin"), std::string::npos);
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
