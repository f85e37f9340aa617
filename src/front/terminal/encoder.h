#pragma once

#include <string>

#include "front/terminal/capabilities.h"
#include "front/terminal/screen_bytes.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::terminal {

// Where the terminal's cursor is left after the screen.
enum class ScreenEnding {
  // At the console's cursor, then on a fresh line below it, where the shell's prompt
  // comes up as under DOS.
  prompt_below_cursor,
  // At column 1 of the last row that shows anything, for a message that starts with a
  // line end of its own.
  message_below_content,
};

// Where on the terminal the screen is painted.
enum class Placement {
  // From the top left of the cleared terminal, clipped to its size.
  cleared_terminal,
  // From the cursor's line downwards, without clearing: the terminal scrolls as needed
  // and what was above stays (for a shell's start-up file).
  from_cursor_line,
};

// How the user asked for the screen to be shown.
struct Presentation {
  MonitorKind monitor = MONITOR_COLOUR;  // the machine's monitor
  ColorChoice color = ColorChoice::automatic;
  Placement placement = Placement::cleared_terminal;
};

// The rows of the screen painted on a cleared terminal of that size (all 25 where they fit)
// and its columns, up to the terminal's width.
int painted_rows(const TerminalSize& size);
int painted_columns(const TerminalSize& size);

// Gives the terminal back its own state: colours, auto-wrap, a visible cursor.
inline constexpr char TERMINAL_RESTORE[] = "\x1b[m\x1b[?7h\x1b[?25h";

// The bytes that show the screen on a terminal of these capabilities. Plain: the rows as
// text, trailing blanks and blank rows dropped. Without cursor control: the rows down to
// the last that shows anything as coloured text. Otherwise: the terminal cleared and the
// screen painted from the top left, clipped to the terminal's size so that nothing wraps
// or scrolls, then the terminal's state given back. From the cursor's line: the rows down
// to the last that shows anything, clipped to the terminal's width. Appended to out.
void encode_screen(const simulated::Screen& screen, const TerminalCapabilities& capabilities,
                   ScreenEnding ending, Placement placement, ScreenBytes& out);

// The same bytes as a string.
std::string encode_screen(const simulated::Screen& screen, const TerminalCapabilities& capabilities,
                          ScreenEnding ending = ScreenEnding::prompt_below_cursor,
                          Placement placement = Placement::cleared_terminal);

}  // namespace orv::terminal
