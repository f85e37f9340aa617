#include "windows/console/fatal_stop.h"

#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "windows/console/key_wait.h"
#include "windows/output/standard_streams.h"

namespace orv::windows_console {

namespace {

bool is_console(DWORD standard_handle) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(standard_handle), &mode) != 0;
}

}  // namespace

[[noreturn]] void finish_fatal_stop(std::uint8_t error_number, std::string_view message) {
  windows_output::write_whole(GetStdHandle(STD_ERROR_HANDLE), "\n" + std::string(message) + "\n");
  if (is_console(STD_INPUT_HANDLE) && is_console(STD_OUTPUT_HANDLE)) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // The message went elsewhere: the prompt still needs a line of its own.
    if (!is_console(STD_ERROR_HANDLE)) windows_output::write_whole(output, "\r\n");
    prompt_and_wait_for_key(KEY_PROMPT);
    windows_output::write_whole(output, "\r\n");
  }
  std::exit(error_number);
}

}  // namespace orv::windows_console
