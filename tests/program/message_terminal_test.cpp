// Messages that echo hostile bytes, read back through a real terminal emulator: what was
// on the screen stays, and the message shows as the text it is.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/command_run.h"
#include "support/profile_text.h"
#include "support/terminal_grid.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Erase the screen, home the cursor, blink: as C0 ESC, as UTF-8 C1 CSI and as a raw 9Bh.
const std::string HOSTILE =
    "\x1B[2J\xC2\x9B"
    "1;1H\x9B"
    "5m";
const std::string HOSTILE_SHOWN = "\\x1B[2J\\xC2\\x9B1;1H\\x9B5m";

// The program's standard error with the variable set.
std::string error_output(const char* variable, const std::string& value) {
  setenv(variable, value.c_str(), 1);
  const testing::CommandRun run =
      testing::run_command("'" + std::string(std::getenv("ORV_PROGRAM")) + "' 2>&1 >/dev/null");
  unsetenv(variable);
  return run.output;
}

// The output, as a terminal shows it below a line already painted, is the message alone.
void expect_shown_as_text(const std::string& output, const std::string& message) {
  testing::TerminalGrid grid(25, 80);
  grid.feed("painted\r\n");
  for (const char c : output) grid.feed(c == '\n' ? std::string("\r\n") : std::string(1, c));
  EXPECT_EQ(grid.row_text(1), "painted");
  const auto row = [&](std::size_t from) {  // as row_text shows it, trailing blanks dropped
    const std::string part = from < message.size() ? message.substr(from, 80) : "";
    return part.substr(0, part.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(grid.row_text(2), row(0));
  EXPECT_EQ(grid.row_text(3), row(80));
  EXPECT_EQ(grid.row_text(4), "");
  EXPECT_FALSE(grid.cell(2, 1).blink);
}

TEST(MessageOnTerminal, ProfileFaultShowsTheValueAsText) {
  const fs::path path = fs::temp_directory_path() / ("orv_message_" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary) << testing::profile_with("cpu", HOSTILE.substr(1));
  const std::string output = error_output("ORVANDELMUIR_MACHINE", path.string());
  fs::remove(path);
  expect_shown_as_text(output, "orvandelmuir: " + path.string() + ":" +
                                   std::to_string(testing::line_of("cpu")) + ": cpu: \"" +
                                   HOSTILE_SHOWN.substr(4) + "\" is none of 8086, 8088, 80186, " +
                                   "80188, 80286, 80386, 80486");
}

TEST(MessageOnTerminal, ImagePathIsShownAsText) {
  expect_shown_as_text(error_output("ORVANDELMUIR_SCREEN", "/missing/" + HOSTILE),
                       "orvandelmuir: cannot write the screen image /missing/" + HOSTILE_SHOWN +
                           ": No such file or directory");
}

}  // namespace
}  // namespace orv
