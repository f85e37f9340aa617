#include "front/terminal/encoder.h"

#include <algorithm>

#include "front/terminal/cp437.h"
#include "front/terminal/pen.h"

namespace orv::terminal {

namespace {

using simulated::Cell;
using simulated::Screen;

constexpr char START_PAINTING[] = "\x1b[?25l\x1b[?7l\x1b[m\x1b[H\x1b[2J";
constexpr char START_PAINTING_HERE[] = "\x1b[?25l\x1b[?7l\x1b[m\r";

bool is_blank_glyph(std::uint8_t glyph) {
  return glyph == ' ' || glyph == 0;
}

void append_glyph(std::string& out, std::uint8_t glyph, bool utf8) {
  if (utf8) {
    out += cp437_to_utf8(glyph);
  } else {
    out += cp437_to_ascii(glyph);
  }
}

void append_cursor_position(std::string& out, int row, int column) {
  out += "\x1b[" + std::to_string(row);
  if (column > 1) out += ';' + std::to_string(column);
  out += 'H';
}

// The rows painted: all 25 where they fit, else all but the terminal's last row, which is
// left for the prompt so that no row of the report scrolls away.
int painted_rows(const TerminalSize& size) {
  return size.rows >= simulated::SCREEN_ROWS ? simulated::SCREEN_ROWS : std::max(size.rows - 1, 1);
}

int painted_columns(const TerminalSize& size) {
  return std::clamp(size.columns, 1, simulated::SCREEN_COLUMNS);
}

class RowPainter {
 public:
  RowPainter(std::string& out, const Screen& screen, const TerminalCapabilities& capabilities)
      : out_(out),
        screen_(screen),
        style_(capabilities.style),
        utf8_(capabilities.utf8),
        erase_characters_(capabilities.erase_characters),
        erase_fills_background_(capabilities.erase_fills_background),
        monitor_(monitor::monitor_for(screen.mode, capabilities.phosphor)) {
    // The painting starts from reset attributes; the colours are not known until set.
    if (style_ == DisplayStyle::monochrome) pen_ = Pen{0, 0};
  }

  void paint(int row, int columns) {
    int column = 1;
    while (column <= columns) {
      const Cell& cell = screen_.at(row, column);
      Pen wanted = pen_for(monitor::look_of(cell.attribute, monitor_), style_);
      if (!shows_blank(cell)) {
        use(wanted);
        append_glyph(out_, cell.glyph, utf8_);
        ++column;
        continue;
      }
      wanted.foreground = pen_.foreground;  // a blank shows only its background
      wanted.underline = false;
      use(wanted);
      const int end = blank_run_end(row, column, columns);
      paint_blank_run(end - column + 1, end == columns);
      column = end + 1;
    }
  }

 private:
  // Nothing but the background shows, and no underline: a blank, or in monochrome, where
  // the terminal's bold could make it seen, a glyph in its background's shade.
  bool shows_blank(const Cell& cell) const {
    const monitor::CellLook look = monitor::look_of(cell.attribute, monitor_);
    if (look.underline) return false;
    return is_blank_glyph(cell.glyph) ||
           (style_ == DisplayStyle::monochrome && !look.glyph_shows());
  }

  void use(const Pen& wanted) {
    append_pen_change(out_, pen_, wanted, style_, monitor_);
    pen_ = wanted;
  }

  // The last column of the run of blanks from column on that share the current background.
  int blank_run_end(int row, int column, int columns) const {
    int end = column;
    while (end < columns) {
      const Cell& next = screen_.at(row, end + 1);
      if (!shows_blank(next) ||
          pen_for(monitor::look_of(next.attribute, monitor_), style_).background !=
              pen_.background) {
        break;
      }
      ++end;
    }
    return end;
  }

  // A long run is erased (ECH fills with the current background and leaves the cursor),
  // then jumped over. Where the terminal is not known to erase, where the erase fills with
  // the terminal's own background, and for reverse video, which is not part of what an
  // erase fills, the run is written as spaces.
  void paint_blank_run(int length, bool at_row_end) {
    const bool erase_shows_pen =
        erase_characters_ &&
        (style_ == DisplayStyle::monochrome ? pen_.background == 0 : erase_fills_background_);
    const std::string count = std::to_string(length);
    const std::string erase = "\x1b[" + count + "X";
    const std::string jump = at_row_end ? std::string() : "\x1b[" + count + "C";
    if (erase_shows_pen && erase.size() + jump.size() < static_cast<std::size_t>(length)) {
      out_ += erase + jump;
    } else {
      out_.append(static_cast<std::size_t>(length), ' ');
    }
  }

  std::string& out_;
  const Screen& screen_;
  DisplayStyle style_;
  bool utf8_;
  bool erase_characters_;
  bool erase_fills_background_;
  monitor::Monitor monitor_;
  Pen pen_;
};

bool row_shows_anything(const Screen& screen, int row) {
  for (int column = 1; column <= simulated::SCREEN_COLUMNS; ++column) {
    const Cell& cell = screen.at(row, column);
    if (!is_blank_glyph(cell.glyph) || (cell.attribute & 0x70) != 0) return true;
  }
  return false;
}

int last_row_showing_anything(const Screen& screen, int rows) {
  for (int row = rows; row > 1; --row) {
    if (row_shows_anything(screen, row)) return row;
  }
  return 1;
}

void append_ending(std::string& out, const Screen& screen, const TerminalSize& size,
                   ScreenEnding ending) {
  const int rows = painted_rows(size);
  if (ending == ScreenEnding::message_below_content) {
    append_cursor_position(out, last_row_showing_anything(screen, rows), 1);
    return;
  }
  // The fresh line must not scroll the terminal, so the cursor stays above its last row.
  const int row = std::min({screen.cursor_row, rows, std::max(size.rows - 1, 1)});
  append_cursor_position(out, row, std::min(screen.cursor_column, painted_columns(size)));
  out += "\r\n";
}

std::string encode_painted(const Screen& screen, const TerminalCapabilities& capabilities,
                           ScreenEnding ending) {
  std::string out = START_PAINTING;
  RowPainter painter(out, screen, capabilities);
  const int rows = painted_rows(capabilities.size);
  for (int row = 1; row <= rows; ++row) {
    if (row > 1) out += "\r\n";
    painter.paint(row, painted_columns(capabilities.size));
  }
  out += TERMINAL_RESTORE;
  append_ending(out, screen, capabilities.size, ending);
  return out;
}

// Each row ends with the colours reset, so that a line the terminal scrolls in for the
// next row is blank in the terminal's own colours beyond the screen's 80 columns.
std::string encode_from_cursor_line(const Screen& screen, const TerminalCapabilities& capabilities,
                                    ScreenEnding ending) {
  const int last_shown = last_row_showing_anything(screen, simulated::SCREEN_ROWS);
  const int rows = ending == ScreenEnding::prompt_below_cursor
                       ? std::max(last_shown, screen.cursor_row)
                       : last_shown;
  std::string out = START_PAINTING_HERE;
  for (int row = 1; row <= rows; ++row) {
    if (row > 1) out += "\x1b[m\r\n";
    RowPainter(out, screen, capabilities).paint(row, painted_columns(capabilities.size));
  }
  out += TERMINAL_RESTORE;
  out += ending == ScreenEnding::prompt_below_cursor ? "\r\n" : "\r";
  return out;
}

// For a pager or a file: colour changes are the only escapes, blanks are spaces, and each
// row ends with the colours reset and a line end.
std::string encode_coloured_text(const Screen& screen, TerminalCapabilities capabilities) {
  capabilities.erase_characters = false;
  const int rows = last_row_showing_anything(screen, simulated::SCREEN_ROWS);
  std::string out;
  for (int row = 1; row <= rows; ++row) {
    RowPainter(out, screen, capabilities).paint(row, simulated::SCREEN_COLUMNS);
    out += "\x1b[m\n";
  }
  return out;
}

// The last column of the row that holds a glyph other than a blank, 0 for a blank row.
int last_glyph_column(const Screen& screen, int row) {
  for (int column = simulated::SCREEN_COLUMNS; column >= 1; --column) {
    if (!is_blank_glyph(screen.at(row, column).glyph)) return column;
  }
  return 0;
}

std::string encode_plain(const Screen& screen, bool utf8) {
  constexpr std::size_t LONGEST_GLYPH = 3;  // bytes of a code page 437 glyph in UTF-8
  std::string out(simulated::SCREEN_ROWS * (simulated::SCREEN_COLUMNS * LONGEST_GLYPH + 1), '\0');
  char* at = out.data();
  char* kept = at;  // the end of the last row that holds anything
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row) {
    const int last = last_glyph_column(screen, row);
    for (int column = 1; column <= last; ++column) {
      const std::uint8_t glyph = screen.at(row, column).glyph;
      if (glyph >= ' ' && glyph < 0x7F) {  // printable ASCII is itself in every locale
        *at++ = static_cast<char>(glyph);
      } else if (!utf8) {
        *at++ = cp437_to_ascii(glyph);
      } else {
        for (const char byte : cp437_to_utf8(glyph)) *at++ = byte;
      }
    }
    *at++ = '\n';
    if (last > 0) kept = at;
  }
  out.resize(static_cast<std::size_t>(kept - out.data()));
  return out;
}

}  // namespace

std::string encode_screen(const Screen& screen, const TerminalCapabilities& capabilities,
                          ScreenEnding ending, Placement placement) {
  if (capabilities.style == DisplayStyle::plain) return encode_plain(screen, capabilities.utf8);
  if (!capabilities.cursor_control) return encode_coloured_text(screen, capabilities);
  if (placement == Placement::from_cursor_line) {
    return encode_from_cursor_line(screen, capabilities, ending);
  }
  return encode_painted(screen, capabilities, ending);
}

}  // namespace orv::terminal
