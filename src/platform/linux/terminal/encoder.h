#pragma once

#include <string>

#include "platform/linux/terminal/capabilities.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::linux_host {

// Where the terminal's cursor is left after the screen.
enum class ScreenEnding {
  // At the console's cursor, then on a fresh line below it, where the shell's prompt
  // comes up as under DOS.
  prompt_below_cursor,
  // At column 1 of the last row that shows anything, for a message that starts with a
  // line end of its own.
  message_below_content,
};

// Gives the terminal back its own state: colours, auto-wrap, a visible cursor.
inline constexpr char TERMINAL_RESTORE[] = "\x1b[m\x1b[?7h\x1b[?25h";

// The bytes that show the screen on a terminal of these capabilities. Plain: the rows as
// text, trailing blanks and blank rows dropped. Otherwise: the terminal cleared and the
// screen painted from the top left, clipped to the terminal's size so that nothing wraps
// or scrolls, then the terminal's state given back.
std::string encode_screen(const simulated::Screen& screen, const TerminalCapabilities& capabilities,
                          ScreenEnding ending = ScreenEnding::prompt_below_cursor);

}  // namespace orv::linux_host
