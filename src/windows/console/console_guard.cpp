#include "windows/console/console_guard.h"

#include "windows/output/standard_streams.h"

namespace orv::windows_console {

namespace {

struct SavedConsole {
  HANDLE output = INVALID_HANDLE_VALUE;
  HANDLE input = INVALID_HANDLE_VALUE;
  DWORD output_mode = 0;
  DWORD input_mode = 0;
  bool output_saved = false;
  bool input_saved = false;
  std::string_view restoring_text;
};

SavedConsole g_saved;

void give_back() {
  if (g_saved.output_saved && !g_saved.restoring_text.empty()) {
    windows_output::write_whole(g_saved.output, g_saved.restoring_text);
  }
  if (g_saved.output_saved) SetConsoleMode(g_saved.output, g_saved.output_mode);
  if (g_saved.input_saved) SetConsoleMode(g_saved.input, g_saved.input_mode);
}

// Runs on a thread of its own. Ctrl-C and Ctrl-Break end the program as Windows' own
// handler ends it (Wine's would say success); closing the console is left to that handler.
BOOL WINAPI on_control(DWORD event) {
  give_back();
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ExitProcess(STATUS_CONTROL_C_EXIT);
  return FALSE;
}

}  // namespace

ConsoleGuard::ConsoleGuard(HANDLE output, HANDLE input) {
  g_saved = SavedConsole{};
  g_saved.output = output;
  g_saved.input = input;
  g_saved.output_saved = GetConsoleMode(output, &g_saved.output_mode) != 0;
  g_saved.input_saved = GetConsoleMode(input, &g_saved.input_mode) != 0;
  SetConsoleCtrlHandler(&on_control, TRUE);
}

void ConsoleGuard::restore_with(std::string_view text) {
  g_saved.restoring_text = text;
}

ConsoleGuard::~ConsoleGuard() {
  give_back();
  SetConsoleCtrlHandler(&on_control, FALSE);
  g_saved = SavedConsole{};
}

}  // namespace orv::windows_console
