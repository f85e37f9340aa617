/*
 * Writes text and numbers to the screen through the platform's video calls, keeping the row,
 * column and attribute itself. A print call shapes its value as text, cuts it into runs of cells
 * that each stay in one row, and then moves on as its PrintEnd asks. Column 81 stands for a full
 * row whose advance is still pending. Colour changes affect only cells written afterwards, and the
 * screen's own cursor is set only in close.
 */
#include "console/console.h"

#include "base/pc.h"
#include "console/fatal.h"
#include "console/number_forms.h"

namespace orv {

namespace {

constexpr int ZONE_WIDTH = 14;
// Blanks enough for a whole row, written as one run of cells.
constexpr Text BLANK_ROW = Text::repeated(' ', Console::COLUMNS);

bool is_colour_text_mode(std::uint8_t mode) {
  return mode == pc::COLOUR_TEXT_40_MODE || mode == pc::COLOUR_TEXT_80_MODE ||
         mode == pc::MONOCHROME_TEXT_MODE;
}

// Inlined so that the fatal message's address is that of the refusing operation.
[[gnu::always_inline]] inline void require(bool condition) {
  if (!condition) raise_fatal(FatalError::illegal_function_call);
}

}  // namespace

Console::Console() : start_(platform::video_state()), adapter_(platform::video_adapter()) {}

void Console::switch_mode(std::uint8_t mode) {
  platform::video_set_mode(mode);
  row_ = 1;
  column_ = 1;
  platform::video_set_cursor_shape(pc::HIDDEN_CURSOR_SHAPE);
}

void Console::set_text_mode() {
  const platform::VideoState state = platform::video_state();
  // Monochrome passes this test and is kept; other modes become colour text, 40 columns staying 40
  // and every other width becoming 80.
  if (!is_colour_text_mode(state.mode))
    switch_mode(state.columns == 40 ? pc::COLOUR_TEXT_40_MODE : pc::COLOUR_TEXT_80_MODE);
  platform::video_set_cursor_shape(pc::HIDDEN_CURSOR_SHAPE);
}

void Console::set_width(std::int16_t columns) {
  require(columns == 40 || columns == 80);
  const platform::VideoState state = platform::video_state();
  if (state.columns == columns) return;
  require(state.mode != pc::MONOCHROME_TEXT_MODE);  // the monochrome adapter has no 40 columns
  const bool colour =
      state.mode == pc::COLOUR_TEXT_40_MODE || state.mode == pc::COLOUR_TEXT_80_MODE;
  if (columns == 80) {
    switch_mode(colour ? pc::COLOUR_TEXT_80_MODE : pc::BW_TEXT_80_MODE);
  } else {
    switch_mode(colour ? pc::COLOUR_TEXT_40_MODE : pc::BW_TEXT_40_MODE);
  }
}

void Console::set_key_line(bool on) {
  if (on == key_line_on_) return;
  key_line_on_ = on;
  // The report defines no key labels, so the line shows blank either way.
  platform::video_put_cells(KEY_LINE_ROW, 1, BLANK_ROW.data(), COLUMNS, attribute_);
}

void Console::clear() {
  platform::video_scroll_up(1, KEY_LINE_ROW, 0, attribute_);
  row_ = 1;
  column_ = 1;
}

void Console::set_color(std::int16_t foreground) {
  set_color(foreground, background_, border_);
}

void Console::set_color(std::int16_t foreground, std::int16_t background) {
  set_color(foreground, background, border_);
}

void Console::set_color(std::int16_t foreground, std::int16_t background, std::int16_t border) {
  require(foreground >= 0 && foreground <= 31);
  require(background >= 0 && background <= 15);
  require(border >= 0 && border <= 15);
  apply_colors(foreground, background, border);
}

void Console::apply_colors(std::int16_t foreground, std::int16_t background, std::int16_t border) {
  const bool own_border_palette =
      adapter_ == Adapter::ega_ecd || adapter_ == Adapter::vga || adapter_ == Adapter::mcga;
  if (!own_border_palette) {
    // Backgrounds 8 to 15 add 16 to the border value: border 1 with background 9 sends 17.
    platform::video_set_border(static_cast<std::uint8_t>(border + (background >= 8 ? 16 : 0)));
  }
  const bool ega = adapter_ == Adapter::ega || adapter_ == Adapter::ega_ecd;
  // An EGA in monochrome mode shows only normal and reverse video.
  if (ega && platform::video_state().mode == pc::MONOCHROME_TEXT_MODE &&
      !((background & 7) == 7 && (foreground & 7) == 0)) {
    // The stored background becomes 0 too, so a later set_color with only a foreground goes on
    // from 0.
    background = 0;
  }
  foreground_ = foreground;
  background_ = background;
  border_ = border;
  // Foreground 20 on background 9 gives 4 + 16 + 128 = 148: colour 4, background 1, and bit 7 for
  // a foreground of 16 or more.
  attribute_ = static_cast<std::uint8_t>((foreground & 15) + 16 * (background & 7) +
                                         (foreground >= 16 ? 128 : 0));
}

void Console::locate(std::int16_t row, std::int16_t column) {
  locate_row(row);
  locate_column(column);
}

void Console::locate_row(std::int16_t row) {
  // Row 25 can be reached only while the key line is off.
  require(row >= 1 && row <= (key_line_on_ ? WINDOW_BOTTOM : KEY_LINE_ROW));
  row_ = row;
}

void Console::locate_column(std::int16_t column) {
  require(column >= 1 && column <= COLUMNS);
  column_ = column;
}

void Console::line_advance() {
  column_ = 1;
  // From row 25 the cursor goes back to row 24, and only rows 1 to 24 scroll.
  if (row_ >= WINDOW_BOTTOM) {
    platform::video_scroll_up(1, WINDOW_BOTTOM, 1, attribute_);
    row_ = WINDOW_BOTTOM;
  } else {
    ++row_;
  }
}

// The glyphs go on from the cursor as runs of cells, a new row starting wherever one is
// full; the cursor stays after the last, pending at column 81 when that ends a row.
void Console::put_characters(const char* glyphs, int count) {
  while (count > 0) {
    if (column_ > COLUMNS) line_advance();
    // At column 75 six cells are free, so ten glyphs write six, advance, and write four more.
    const int room = COLUMNS + 1 - column_;
    const int run = count < room ? count : room;
    platform::video_put_cells(row_, column_, glyphs, run, attribute_);
    column_ += run;
    glyphs += run;
    count -= run;
  }
}

void Console::put_characters(const Text& text) {
  put_characters(text.data(), text.length());
}

void Console::put_item(const Text& item) {
  // At column 78 only three cells are left, so a four-character item moves whole to the next row;
  // an item at column 1 is never moved.
  if (column_ > 1 && item.length() > COLUMNS + 1 - column_) line_advance();
  put_characters(item);
}

void Console::finish_item(PrintEnd end) {
  if (end == PrintEnd::newline) {
    line_advance();
  } else if (end == PrintEnd::comma) {
    const int spaces = ZONE_WIDTH - (column_ - 1) % ZONE_WIDTH;
    // The next zone must have its full 14 columns. Column 10 gets five spaces to column 15; from
    // column 57 the next zone would start at 71 with ten columns left, so the row ends instead.
    if (column_ > 1 && COLUMNS + 1 - column_ < spaces + ZONE_WIDTH) {
      line_advance();
    } else {
      put_characters(BLANK_ROW.data(), spaces);
    }
  }
}

void Console::print_text(const Text& text, PrintEnd end) {
  put_item(text);
  finish_item(end);
}

void Console::print_number(std::int16_t value, PrintEnd end) {
  put_item(format_number(value).append(' '));
  finish_item(end);
}

void Console::print_number(Single value, PrintEnd end) {
  put_item(format_number(value).append(' '));
  finish_item(end);
}

// Leaves out the fit rule and the trailing blank of print_number, so the text can break across two
// rows.
void Console::print_using(const Text& template_text, std::int16_t value, PrintEnd end) {
  put_characters(format_using(template_text, value));
  finish_item(end);
}

void Console::print_using(const Text& template_text, Single value, PrintEnd end) {
  put_characters(format_using(template_text, value));
  finish_item(end);
}

// When the display differs from the start state, the report is held before the mode changes, and
// the cursor starts again at row 1, column 1. Cursor, page and shape are set after the mode. A
// pending column 81 is passed as 80, the last real column.
void Console::close() {
  const platform::VideoState state = platform::video_state();
  if (state.mode != start_.mode || state.columns != start_.columns || state.rows != start_.rows) {
    platform::video_hold_report(row_, column_ > COLUMNS ? COLUMNS : column_);
    platform::video_set_mode(start_.mode);
    row_ = 1;
    column_ = 1;
  }
  platform::video_set_cursor(row_, column_ > COLUMNS ? COLUMNS : column_);
  platform::video_select_page(start_.page);
  key_line_on_ = false;
  platform::video_put_cells(KEY_LINE_ROW, 1, BLANK_ROW.data(), COLUMNS, attribute_);
  platform::video_set_cursor_shape(start_.cursor_shape);
}

}  // namespace orv
