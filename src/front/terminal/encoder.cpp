#include "front/terminal/encoder.h"

#include <algorithm>
#include <array>
#include <bit>

#include "front/terminal/cp437.h"
#include "front/terminal/four_cells.h"
#include "front/terminal/pen.h"

namespace orv::terminal {

namespace {

using simulated::Cell;
using simulated::Screen;

constexpr std::string_view START_PAINTING = "\x1b[?25l\x1b[?7l\x1b[m\x1b[H\x1b[2J";
constexpr std::string_view START_PAINTING_HERE = "\x1b[?25l\x1b[?7l\x1b[m\r";

bool is_blank_glyph(std::uint8_t glyph) {
  return glyph == ' ' || glyph == 0;
}

// A glyph that is not printable ASCII: in UTF-8, or as the ASCII that stands for it.
char* put_beyond_ascii(std::uint8_t glyph, bool utf8, char* at) {
  if (utf8) return put_cp437_utf8(glyph, at);
  *at++ = cp437_to_ascii(glyph);
  return at;
}

void append_cursor_position(ScreenBytes& out, int row, int column) {
  out.append("\x1b[");
  out.append_number(row);
  if (column > 1) {
    out.append(';');
    out.append_number(column);
  }
  out.append('H');
}

// How the cells of one attribute are drawn.
struct AttributeDrawing {
  Pen pen;
  bool underline = false;
  // In monochrome, a glyph in its background's shade, which the terminal's bold could make
  // seen, is drawn as a blank.
  bool glyph_hidden = false;
};

// The drawing of each attribute on one monitor in one style, worked out the first time a
// cell of that attribute is painted, and the changes between their pens.
class AttributeDrawings {
 public:
  AttributeDrawings(const monitor::Monitor& monitor, DisplayStyle style) : pens_(style, monitor) {}

  const AttributeDrawing& of(std::uint8_t attribute) {
    Slot& slot = slots_[attribute];
    if (!known_[attribute]) {
      const monitor::CellLook look = monitor::look_of(attribute, pens_.monitor());
      slot.drawing = AttributeDrawing{pen_for(look, style()), look.underline,
                                      style() == DisplayStyle::monochrome && !look.glyph_shows()};
      known_[attribute] = true;
    }
    return slot.drawing;
  }

  PenChanges& pens() { return pens_; }
  DisplayStyle style() const { return pens_.style(); }

 private:
  // Room for a drawing that is written only when its attribute is first painted: a screen
  // uses a few of the 256, and filling them all beforehand costs more than the painting.
  union Slot {
    Slot() {}
    AttributeDrawing drawing;
  };

  PenChanges pens_;
  bool known_[256] = {};
  Slot slots_[256];
};

// A gap of up to 8 blanks within a row costs no more as spaces than as an erase and a jump.
constexpr int LONGEST_GAP_AS_SPACES = 8;

class RowPainter {
 public:
  RowPainter(ScreenBytes& out, const Screen& screen, const TerminalCapabilities& capabilities,
             AttributeDrawings& drawings)
      : out_(out),
        screen_(screen),
        drawings_(drawings),
        utf8_(capabilities.utf8),
        erase_characters_(capabilities.erase_characters),
        erase_fills_background_(capabilities.erase_fills_background) {
    // The painting starts from reset attributes; the colours are not known until set.
    if (drawings_.style() == DisplayStyle::monochrome) pen_ = Pen{0, 0};
  }

  void paint(int row, int columns) {
    int column = 1;
    while (column <= columns) {
      const Cell& cell = screen_.at(row, column);
      const AttributeDrawing& drawing = drawings_.of(cell.attribute);
      if (!shows_blank(cell, drawing)) {
        use(drawing.pen);
        column = paint_glyph_run(row, column, columns);
        continue;
      }
      Pen wanted = drawing.pen;
      wanted.foreground = pen_.foreground;  // a blank shows only its background
      wanted.underline = false;
      use(wanted);
      const int end = blank_run_end(row, column, columns);
      paint_blank_run(end - column + 1, end == columns);
      column = end + 1;
    }
  }

 private:
  // Nothing but the background shows, and no underline.
  static bool shows_blank(const Cell& cell, const AttributeDrawing& drawing) {
    return !drawing.underline && (is_blank_glyph(cell.glyph) || drawing.glyph_hidden);
  }

  void use(const Pen& wanted) {
    if (wanted == pen_) return;
    drawings_.pens().append(out_, pen_, wanted);
    pen_ = wanted;
  }

  // Paints the glyphs of the run of cells from column on that show one in the same
  // attribute, all in the pen now in use; the column after the run. Underlined, a blank
  // shows too; a glyph of an attribute that hides it never starts a run. A gap of a few
  // blanks between two glyphs of the run is painted in the run, as the spaces that
  // paint_blank_run would write for it, in the same pen.
  int paint_glyph_run(int row, int column, int columns) {
    const Cell* cell = &screen_.at(row, column);
    const Cell* const end = cell + (columns - column + 1);
    const std::uint8_t attribute = cell->attribute;
    const bool blanks_show = drawings_.of(attribute).underline;
    const bool utf8 = utf8_;
    const std::uint64_t four_attributes = four_of(0, attribute);
    const std::uint64_t four_blanks = four_of(' ', attribute);
    char* at = out_.end();
    while (cell != end && cell->attribute == attribute) {
      // A glyph beyond ASCII (the frame's lines, mostly) comes in rows of its kind, where a
      // look at four cells at a time would only fail.
      if (cell->glyph >= 0x80) {
        at = put_beyond_ascii(cell->glyph, utf8, at);
        ++cell;
        continue;
      }
      // Four cells of the attribute in ASCII, the last not blank: any blanks among them are
      // a gap that the run paints as spaces.
      if (end - cell >= 4) {
        const std::uint64_t four = four_cells(cell);
        if ((four & ~GLYPH_BYTES) == four_attributes && four_glyphs_ascii(four) &&
            cell[3].glyph != ' ') {
          at = put_four_glyphs(four, at);
          cell += 4;
          continue;
        }
      }
      const std::uint8_t glyph = cell->glyph;
      if (!is_blank_glyph(glyph)) {
        if (glyph > ' ' && glyph < 0x7F) {  // printable ASCII is itself in every locale
          *at++ = static_cast<char>(glyph);
        } else {
          at = put_beyond_ascii(glyph, utf8, at);
        }
        ++cell;
        continue;
      }
      // One blank between two words, the commonest gap.
      if (cell + 1 != end && cell[1].attribute == attribute && !is_blank_glyph(cell[1].glyph)) {
        *at++ = ' ';
        ++cell;
        continue;
      }
      const Cell* gap_end = cell;
      while (end - gap_end >= 4 && gap_end - cell <= LONGEST_GAP_AS_SPACES &&
             four_cells(gap_end) == four_blanks) {
        // Past the longest gap only where the gap is too long to be in the run, or where
        // blanks show and every one of them is painted in it anyway.
        gap_end += 4;
      }
      while (gap_end != end && gap_end->attribute == attribute && is_blank_glyph(gap_end->glyph) &&
             gap_end - cell <= LONGEST_GAP_AS_SPACES) {
        ++gap_end;
      }
      const bool gap_in_run = blanks_show || (gap_end != end && gap_end->attribute == attribute &&
                                              gap_end - cell <= LONGEST_GAP_AS_SPACES);
      if (!gap_in_run) break;
      for (; cell != gap_end; ++cell) *at++ = ' ';
    }
    out_.keep(at);
    return column + static_cast<int>(cell - &screen_.at(row, column));
  }

  // The last column of the run of blanks from column on that share the current background.
  // A cell of the attribute of the one before shows blank where its glyph does.
  int blank_run_end(int row, int column, int columns) {
    const Cell* const cells = screen_.cells[row - 1];  // cells[column - 1] is at column
    std::uint8_t attribute = cells[column - 1].attribute;
    bool glyph_hidden = drawings_.of(attribute).glyph_hidden;
    int end = column;
    // Four spaces of the attribute at a time while they last, then cell by cell.
    const std::uint64_t four_blanks = four_of(' ', attribute);
    while (end + 4 <= columns && four_cells(&cells[end]) == four_blanks) end += 4;
    // The spaces of the attribute that start the four where that stopped.
    if (end + 4 <= columns) end += std::countr_zero(four_cells(&cells[end]) ^ four_blanks) / 16;
    while (end < columns) {
      const Cell& next = cells[end];
      if (next.attribute == attribute) {
        if (!glyph_hidden && !is_blank_glyph(next.glyph)) break;
      } else {
        const AttributeDrawing& drawing = drawings_.of(next.attribute);
        if (!shows_blank(next, drawing) || drawing.pen.background != pen_.background) break;
        attribute = next.attribute;
        glyph_hidden = drawing.glyph_hidden;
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
    const bool erase_shows_pen = erase_characters_ && (drawings_.style() == DisplayStyle::monochrome
                                                           ? pen_.background == 0
                                                           : erase_fills_background_);
    const int digits = length >= 10 ? 2 : 1;  // a run is at most 80 cells
    const int sequence = 2 + digits + 1;      // ESC [ count final
    const int erase_and_jump = at_row_end ? sequence : 2 * sequence;
    if (!erase_shows_pen || erase_and_jump >= length) {
      out_.append_repeated(' ', static_cast<std::size_t>(length));
      return;
    }
    out_.append("\x1b[");
    out_.append_number(length);
    out_.append('X');
    if (at_row_end) return;
    out_.append("\x1b[");
    out_.append_number(length);
    out_.append('C');
  }

  ScreenBytes& out_;
  const Screen& screen_;
  AttributeDrawings& drawings_;
  bool utf8_;
  bool erase_characters_;
  bool erase_fills_background_;
  Pen pen_;
};

AttributeDrawings drawings_for(const Screen& screen, const TerminalCapabilities& capabilities) {
  return AttributeDrawings(monitor::monitor_for(screen.mode, capabilities.monitor),
                           capabilities.style);
}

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

void append_ending(ScreenBytes& out, const Screen& screen, const TerminalSize& size,
                   ScreenEnding ending) {
  const int rows = painted_rows(size);
  if (ending == ScreenEnding::message_below_content) {
    append_cursor_position(out, last_row_showing_anything(screen, rows), 1);
    return;
  }
  // The fresh line must not scroll the terminal, so the cursor stays above its last row.
  const int row = std::min({screen.cursor_row, rows, std::max(size.rows - 1, 1)});
  append_cursor_position(out, row, std::min(screen.cursor_column, painted_columns(size)));
  out.append("\r\n");
}

// "\x1b[<row>H", the cursor put at the start of each row, padded for one copy of fixed size.
struct RowStart {
  char text[ScreenBytes::PADDED_LENGTH] = {};
  std::size_t length = 0;
};

constexpr auto ROW_STARTS = [] {
  std::array<RowStart, simulated::SCREEN_ROWS + 1> starts{};
  for (int row = 1; row <= simulated::SCREEN_ROWS; ++row) {
    char* const text = starts[row].text;
    text[0] = '\x1b';
    text[1] = '[';
    char* end = put_number(row, text + 2);
    *end++ = 'H';
    starts[row].length = static_cast<std::size_t>(end - text);
  }
  return starts;
}();

void encode_painted(const Screen& screen, const TerminalCapabilities& capabilities,
                    ScreenEnding ending, ScreenBytes& out) {
  out.append(START_PAINTING);
  AttributeDrawings drawings = drawings_for(screen, capabilities);
  RowPainter painter(out, screen, capabilities, drawings);
  const int rows = painted_rows(capabilities.size);
  // Each row starts where the cursor is put, not after a line end: a terminal whose output
  // modes turn each line end into a carriage return and a line feed (as they usually do)
  // hands the bytes on in a piece of their own for every line end.
  for (int row = 1; row <= rows; ++row) {
    if (row > 1) out.append_padded(ROW_STARTS[row].text, ROW_STARTS[row].length);
    painter.paint(row, painted_columns(capabilities.size));
  }
  out.append(TERMINAL_RESTORE);
  append_ending(out, screen, capabilities.size, ending);
}

// Each row ends with the colours reset, so that a line the terminal scrolls in for the
// next row is blank in the terminal's own colours beyond the screen's 80 columns.
void encode_from_cursor_line(const Screen& screen, const TerminalCapabilities& capabilities,
                             ScreenEnding ending, ScreenBytes& out) {
  const int last_shown = last_row_showing_anything(screen, simulated::SCREEN_ROWS);
  const int rows = ending == ScreenEnding::prompt_below_cursor
                       ? std::max(last_shown, screen.cursor_row)
                       : last_shown;
  out.append(START_PAINTING_HERE);
  AttributeDrawings drawings = drawings_for(screen, capabilities);
  for (int row = 1; row <= rows; ++row) {
    if (row > 1) out.append("\x1b[m\r\n");
    RowPainter(out, screen, capabilities, drawings).paint(row, painted_columns(capabilities.size));
  }
  out.append(TERMINAL_RESTORE);
  out.append(ending == ScreenEnding::prompt_below_cursor ? "\r\n" : "\r");
}

// For a pager or a file: colour changes are the only escapes, blanks are spaces, and each
// row ends with the colours reset and a line end.
void encode_coloured_text(const Screen& screen, TerminalCapabilities capabilities,
                          ScreenBytes& out) {
  capabilities.erase_characters = false;
  const int rows = last_row_showing_anything(screen, simulated::SCREEN_ROWS);
  AttributeDrawings drawings = drawings_for(screen, capabilities);
  for (int row = 1; row <= rows; ++row) {
    RowPainter(out, screen, capabilities, drawings).paint(row, simulated::SCREEN_COLUMNS);
    out.append("\x1b[m\n");
  }
}

// The rows as text, each without its trailing blanks, down to the last that holds a glyph.
void encode_plain(const Screen& screen, bool utf8, ScreenBytes& out) {
  char* at = out.end();
  char* kept = at;  // the end of the last row that holds anything
  for (const auto& row : screen.cells) {
    int last = simulated::SCREEN_COLUMNS - 1;
    while (last >= 3 && (four_cells(&row[last - 3]) & GLYPH_BYTES) == four_of(' ', 0)) last -= 4;
    while (last >= 0 && is_blank_glyph(row[last].glyph)) --last;
    for (int column = 0; column <= last; ++column) {
      if (row[column].glyph >= 0x80) {  // see paint_glyph_run
        at = put_beyond_ascii(row[column].glyph, utf8, at);
        continue;
      }
      if (column + SIXTEEN - 1 <= last && put_sixteen_ascii_glyphs(&row[column], at)) {
        at += SIXTEEN;
        column += SIXTEEN - 1;
        continue;
      }
      if (column + 3 <= last) {
        const std::uint64_t four = four_cells(&row[column]);
        if (four_glyphs_ascii(four)) {
          at = put_four_glyphs(four, at);
          column += 3;
          continue;
        }
      }
      const std::uint8_t glyph = row[column].glyph;
      if (glyph >= ' ' && glyph < 0x7F) {  // printable ASCII is itself in every locale
        *at++ = static_cast<char>(glyph);
      } else if (glyph == 0) {
        *at++ = ' ';
      } else {
        at = put_beyond_ascii(glyph, utf8, at);
      }
    }
    *at++ = '\n';
    if (last >= 0) kept = at;
  }
  out.keep(kept);
}

}  // namespace

// All but the terminal's last row, which is left for the prompt so that no row of the
// report scrolls away.
int painted_rows(const TerminalSize& size) {
  return size.rows >= simulated::SCREEN_ROWS ? simulated::SCREEN_ROWS : std::max(size.rows - 1, 1);
}

int painted_columns(const TerminalSize& size) {
  return std::clamp(size.columns, 1, simulated::SCREEN_COLUMNS);
}

void encode_screen(const Screen& screen, const TerminalCapabilities& capabilities,
                   ScreenEnding ending, Placement placement, ScreenBytes& out) {
  if (capabilities.style == DisplayStyle::plain) {
    encode_plain(screen, capabilities.utf8, out);
  } else if (!capabilities.cursor_control) {
    encode_coloured_text(screen, capabilities, out);
  } else if (placement == Placement::from_cursor_line) {
    encode_from_cursor_line(screen, capabilities, ending, out);
  } else {
    encode_painted(screen, capabilities, ending, out);
  }
}

std::string encode_screen(const Screen& screen, const TerminalCapabilities& capabilities,
                          ScreenEnding ending, Placement placement) {
  ScreenBytes out;
  encode_screen(screen, capabilities, ending, placement, out);
  return std::string(out.view());
}

}  // namespace orv::terminal
