#include "windows/console/key_wait.h"

#include <windows.h>

#include "windows/console/console_guard.h"
#include "windows/output/standard_streams.h"

namespace orv::windows_console {

namespace {

bool is_modifier(WORD key) {
  return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_CAPITAL ||
         key == VK_LWIN || key == VK_RWIN;
}

void wait_for_key(HANDLE input) {
  while (true) {
    INPUT_RECORD record{};
    DWORD read = 0;
    if (ReadConsoleInputW(input, &record, 1, &read) == 0) return;
    if (read == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
        !is_modifier(record.Event.KeyEvent.wVirtualKeyCode)) {
      return;
    }
  }
}

}  // namespace

void prompt_and_wait_for_key(std::string_view prompt) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(input, &mode) == 0) return;
  const ConsoleGuard guard(output, input);
  // Ctrl-C stays a signal; no echo, no waiting for a line end.
  if (SetConsoleMode(input, ENABLE_PROCESSED_INPUT) == 0) return;
  FlushConsoleInputBuffer(input);
  windows_output::write_whole(output, prompt);
  wait_for_key(input);
}

}  // namespace orv::windows_console
