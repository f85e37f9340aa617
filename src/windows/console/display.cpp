#include "windows/console/display.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "front/terminal/cp437.h"
#include "front/terminal/environment.h"
#include "front/terminal/pen.h"
#include "windows/console/console_guard.h"
#include "windows/output/standard_streams.h"
#include "windows/output/system_error.h"
#include "windows/output/wide.h"

namespace orv::windows_console {

namespace {

using simulated::SCREEN_COLUMNS;
using simulated::SCREEN_ROWS;
using terminal::DisplayStyle;
using terminal::ScreenEnding;

bool wants_monochrome(terminal::ColorChoice color) {
  if (color != terminal::ColorChoice::automatic) return color == terminal::ColorChoice::never;
  return !terminal::environment_variable("NO_COLOR").empty();
}

struct Window {
  SMALL_RECT area{};
  COORD cursor{};
  WORD attributes = 0x07;
  int rows() const { return area.Bottom - area.Top + 1; }
  int columns() const { return area.Right - area.Left + 1; }
};

std::optional<Window> console_window(HANDLE console) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(console, &info) == 0) return std::nullopt;
  return Window{info.srWindow, info.dwCursorPosition, info.wAttributes};
}

// The rows painted: all 25 where they fit, else all but the window's last row, which is
// left for the prompt; the columns up to the window's width.
int painted_rows(int window_rows) {
  return window_rows >= SCREEN_ROWS ? SCREEN_ROWS : std::max(window_rows - 1, 1);
}

int painted_columns(int window_columns) {
  return std::clamp(window_columns, 1, SCREEN_COLUMNS);
}

const std::array<wchar_t, 256>& console_characters() {
  static const std::array<wchar_t, 256> characters = [] {
    std::array<wchar_t, 256> table{};
    for (int glyph = 0; glyph < 256; ++glyph) {
      const std::wstring wide =
          windows_output::to_wide(terminal::cp437_to_utf8(static_cast<std::uint8_t>(glyph)));
      table[static_cast<std::size_t>(glyph)] = glyph == 0 || wide.empty() ? L' ' : wide[0];
    }
    return table;
  }();
  return characters;
}

// The console's colour for a shade: the 16 colours as a terminal names them (a monochrome
// monitor's only its own three), in the text mode's bit layout, which the console shares:
// red and blue swap places from the ANSI order.
WORD console_colour(std::uint8_t shade, const monitor::Monitor& monitor) {
  const int ansi = monitor::ansi_colour(shade, monitor);
  return static_cast<WORD>((ansi & 0x0A) | (ansi & 1) << 2 | (ansi & 4) >> 2);
}

// The console's attribute for a cell: its look's colours; without colour, bright as intense
// and a lit background as reverse video.
WORD console_attribute(std::uint8_t attribute, const monitor::Monitor& monitor, bool monochrome) {
  const monitor::CellLook look = monitor::look_of(attribute, monitor);
  const WORD underline = look.underline ? COMMON_LVB_UNDERSCORE : 0;
  if (!monochrome) {
    return static_cast<WORD>(console_colour(look.foreground, monitor) |
                             console_colour(look.background, monitor) << 4 | underline);
  }
  const terminal::Pen pen = terminal::pen_for(look, DisplayStyle::monochrome);
  const WORD bright = pen.foreground == 1 ? FOREGROUND_INTENSITY : 0;
  if (pen.background == 1) return static_cast<WORD>(0x70 | bright | underline);
  return static_cast<WORD>(0x07 | bright | underline);
}

std::vector<CHAR_INFO> console_cells(const simulated::Screen& screen, int rows, int columns,
                                     const terminal::Presentation& presentation) {
  const monitor::Monitor monitor = monitor::monitor_for(screen.mode, presentation.monitor);
  const bool monochrome = wants_monochrome(presentation.color);
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(rows * columns));
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const simulated::Cell& cell = screen.at(row, column);
      CHAR_INFO& out = cells[static_cast<std::size_t>((row - 1) * columns + column - 1)];
      out.Char.UnicodeChar = console_characters()[cell.glyph];
      out.Attributes = console_attribute(cell.attribute, monitor, monochrome);
    }
  }
  return cells;
}

// The rows from the cursor's line down as the screen's content needs them: the console
// scrolls as it does for text, and the top of the rows comes back.
OrFault<SHORT> rows_from_cursor_line(HANDLE console, int rows) {
  if (auto fault = windows_output::write_whole(console, std::string(rows, '\n'))) return *fault;
  const std::optional<Window> window = console_window(console);
  if (!window) return windows_output::system_fault(GetLastError());
  return static_cast<SHORT>(window->cursor.Y - rows);
}

int last_row_showing_anything(const simulated::Screen& screen, int rows) {
  for (int row = rows; row > 1; --row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const simulated::Cell& cell = screen.at(row, column);
      if ((cell.glyph != ' ' && cell.glyph != 0) || (cell.attribute & 0x70) != 0) return row;
    }
  }
  return 1;
}

// Writes the cells straight into the console's window (or from the cursor's line down) and
// leaves the cursor as the ending says.
std::optional<Fault> paint_cells(HANDLE console, const simulated::Screen& screen,
                                 const terminal::Presentation& presentation, ScreenEnding ending) {
  std::optional<Window> window = console_window(console);
  if (!window) return windows_output::system_fault(GetLastError());
  const int columns = painted_columns(window->columns());
  const bool here = presentation.placement == terminal::Placement::from_cursor_line;
  const int last_shown = last_row_showing_anything(screen, SCREEN_ROWS);
  const int rows =
      here ? (ending == ScreenEnding::prompt_below_cursor ? std::max(last_shown, screen.cursor_row)
                                                          : last_shown)
           : painted_rows(window->rows());
  SHORT top = window->area.Top;
  if (here) {
    const OrFault<SHORT> start = rows_from_cursor_line(console, rows);
    if (!start) return start.fault();
    top = *start;
  } else {
    DWORD filled = 0;
    const DWORD count = static_cast<DWORD>(window->rows() * window->columns());
    const COORD corner{window->area.Left, window->area.Top};
    FillConsoleOutputCharacterW(console, L' ', count, corner, &filled);
    FillConsoleOutputAttribute(console, window->attributes, count, corner, &filled);
  }
  const std::vector<CHAR_INFO> cells = console_cells(screen, rows, columns, presentation);
  SMALL_RECT area{window->area.Left, top, static_cast<SHORT>(window->area.Left + columns - 1),
                  static_cast<SHORT>(top + rows - 1)};
  if (WriteConsoleOutputW(console, cells.data(),
                          COORD{static_cast<SHORT>(columns), static_cast<SHORT>(rows)}, COORD{0, 0},
                          &area) == 0) {
    return windows_output::system_fault(GetLastError());
  }
  const int next_row = ending == ScreenEnding::message_below_content
                           ? last_row_showing_anything(screen, rows) - 1
                           : std::min({screen.cursor_row, rows, std::max(window->rows() - 1, 1)});
  SetConsoleCursorPosition(console, COORD{window->area.Left, static_cast<SHORT>(top + next_row)});
  return std::nullopt;
}

std::optional<Fault> paint_with_sequences(HANDLE console, const simulated::Screen& screen,
                                          const terminal::Presentation& presentation,
                                          ScreenEnding ending, const Window& window) {
  terminal::TerminalCapabilities capabilities;
  capabilities.style =
      wants_monochrome(presentation.color) ? DisplayStyle::monochrome : DisplayStyle::truecolor;
  capabilities.utf8 = true;
  capabilities.size = terminal::TerminalSize{window.rows(), window.columns()};
  capabilities.monitor = presentation.monitor;
  return windows_output::write_whole(
      console, terminal::encode_screen(screen, capabilities, ending, presentation.placement));
}

// Whether the console really takes escape sequences now that it accepted the mode: an SGR
// reset moves no cursor. A console that prints it as text (Wine's on a Unix terminal) has
// its three cells put back as they were.
bool takes_escape_sequences(HANDLE console) {
  const std::optional<Window> before = console_window(console);
  if (!before) return false;
  constexpr DWORD PROBE_LENGTH = 3;
  wchar_t characters[PROBE_LENGTH] = {};
  WORD attributes[PROBE_LENGTH] = {};
  DWORD count = 0;
  ReadConsoleOutputCharacterW(console, characters, PROBE_LENGTH, before->cursor, &count);
  ReadConsoleOutputAttribute(console, attributes, PROBE_LENGTH, before->cursor, &count);
  if (windows_output::write_whole(console, "\x1b[m")) return false;
  const std::optional<Window> after = console_window(console);
  if (!after) return false;
  if (after->cursor.X == before->cursor.X && after->cursor.Y == before->cursor.Y) return true;
  WriteConsoleOutputCharacterW(console, characters, PROBE_LENGTH, before->cursor, &count);
  WriteConsoleOutputAttribute(console, attributes, PROBE_LENGTH, before->cursor, &count);
  SetConsoleCursorPosition(console, before->cursor);
  return false;
}

// A pipe or a file: the text the Linux program writes there.
std::optional<Fault> write_text(HANDLE output, const simulated::Screen& screen,
                                const terminal::Presentation& presentation) {
  terminal::TerminalCapabilities capabilities = terminal::detect_capabilities(
      terminal::read_terminal_environment(), false, terminal::TerminalSize{}, presentation.color);
  capabilities.utf8 = true;
  capabilities.monitor = presentation.monitor;
  return windows_output::write_whole(output, terminal::encode_screen(screen, capabilities));
}

}  // namespace

std::optional<Fault> present_screen(const simulated::Screen& screen,
                                    const terminal::Presentation& presentation,
                                    ScreenEnding ending) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(output, &mode) == 0) return write_text(output, screen, presentation);
  const std::optional<Window> window = console_window(output);
  if (!window) return windows_output::system_fault(GetLastError());
  ConsoleGuard guard(output, GetStdHandle(STD_INPUT_HANDLE));
  if (SetConsoleMode(output, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    if (takes_escape_sequences(output)) {
      guard.restore_with(terminal::TERMINAL_RESTORE);
      return paint_with_sequences(output, screen, presentation, ending, *window);
    }
    SetConsoleMode(output, mode);
  }
  return paint_cells(output, screen, presentation, ending);
}

}  // namespace orv::windows_console
