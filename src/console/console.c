/*
 * Keeps a cursor, colours and a key line flag in a Console and turns printed items into runs of
 * cells for the video calls. console_open must come first, because it records the display state
 * that console_close gives back. A print places its item, then finish_item applies the ending. The
 * column may rest at 81 after a full row, and the row changes only when something more is written
 * or the ending asks for it. Arguments out of range end in raise_fatal, which does not return.
 */
#include "console/console.h"

#include "base/pc.h"
#include "console/fatal.h"
#include "console/number_forms.h"

ORV_BEGIN

#define ZONE_WIDTH 14
#define TEN_BLANKS "          "

/* Blanks enough for a whole row, written as one run of cells. */
static const char BLANK_ROW[CONSOLE_COLUMNS + 1] =
    TEN_BLANKS TEN_BLANKS TEN_BLANKS TEN_BLANKS TEN_BLANKS TEN_BLANKS TEN_BLANKS TEN_BLANKS;

/* A macro, so that the fatal message's address is that of the refusing operation. */
#define REQUIRE(condition) \
  if (!(condition)) raise_fatal(FATAL_ILLEGAL_FUNCTION_CALL)

/* Monochrome text counts too, so console_set_text_mode leaves that mode alone; the PC_BW modes do
   not count and are switched. */
static orv_bool is_colour_text_mode(unsigned mode) {
  return mode == PC_COLOUR_TEXT_40_MODE || mode == PC_COLOUR_TEXT_80_MODE ||
         mode == PC_MONOCHROME_TEXT_MODE;
}

/* The pending column 81 has no cell, so the display's cursor is put at 80 instead. */
static int shown_column(const Console* console) {
  return console->column > CONSOLE_COLUMNS ? CONSOLE_COLUMNS : console->column;
}

static void blank_key_line(const Console* console) {
  video_put_cells(CONSOLE_KEY_LINE_ROW, 1, BLANK_ROW, CONSOLE_COLUMNS,
                  (unsigned)console->attribute);
}

void console_open(Console* console) {
  console->start = video_state();
  console->adapter = video_adapter();
  console->row = 1;
  console->column = 1;
  console->foreground = 7;
  console->background = 0;
  console->border = 0;
  /* Must agree with the colours above: 7 + 16 * 0. */
  console->attribute = 0x07;
  console->key_line_on = false;
}

/* Sends the cursor home but keeps the colours and the key line flag. */
static void switch_mode(Console* console, unsigned mode) {
  video_set_mode(mode);
  console->row = 1;
  console->column = 1;
  video_set_cursor_shape(PC_HIDDEN_CURSOR_SHAPE);
}

void console_set_text_mode(Console* console) {
  const VideoState state = video_state();
  if (!is_colour_text_mode((unsigned)state.mode)) {
    switch_mode(console, state.columns == 40 ? PC_COLOUR_TEXT_40_MODE : PC_COLOUR_TEXT_80_MODE);
  }
  /* Stands outside the condition so that the cursor is hidden even when the mode was already
     suitable. */
  video_set_cursor_shape(PC_HIDDEN_CURSOR_SHAPE);
}

void console_set_width(Console* console, int columns) {
  VideoState state;
  orv_bool colour;
  REQUIRE(columns == 40 || columns == 80);
  state = video_state();
  /* This return comes before the monochrome check, so asking for 80 columns on an 80-column
     monochrome screen is accepted. */
  if ((int)state.columns == columns) return;
  REQUIRE(state.mode != PC_MONOCHROME_TEXT_MODE); /* the monochrome adapter has no 40 columns */
  colour = state.mode == PC_COLOUR_TEXT_40_MODE || state.mode == PC_COLOUR_TEXT_80_MODE;
  if (columns == 80) {
    switch_mode(console, colour ? PC_COLOUR_TEXT_80_MODE : PC_BW_TEXT_80_MODE);
  } else {
    switch_mode(console, colour ? PC_COLOUR_TEXT_40_MODE : PC_BW_TEXT_40_MODE);
  }
}

void console_set_key_line(Console* console, orv_bool on) {
  if (on == console->key_line_on) return;
  console->key_line_on = on;
  /* The report defines no key labels, so the line shows blank either way. */
  blank_key_line(console);
}

void console_clear(Console* console) {
  /* Takes in the key line row as well, unlike line_advance, whose scrolling stops at row 24. */
  video_scroll_up(1, CONSOLE_KEY_LINE_ROW, 0, (unsigned)console->attribute);
  console->row = 1;
  console->column = 1;
}

static void apply_colors(Console* console, int foreground, int background, int border) {
  const Adapter adapter = console->adapter;
  const orv_bool own_border_palette =
      adapter == ADAPTER_EGA_ECD || adapter == ADAPTER_VGA || adapter == ADAPTER_MCGA;
  const orv_bool ega = adapter == ADAPTER_EGA || adapter == ADAPTER_EGA_ECD;
  /* A background of 8 to 15 adds 16 to the border value, so border 1 with background 9 sends 17.
     This uses the background as requested, before the monochrome rule below can change it. */
  if (!own_border_palette) video_set_border((unsigned)(border + (background >= 8 ? 16 : 0)));
  /* An EGA in monochrome mode shows only normal and reverse video. */
  if (ega && video_state().mode == PC_MONOCHROME_TEXT_MODE &&
      !((background & 7) == 7 && (foreground & 7) == 0)) {
    /* 7 on 1 becomes 7 on 0, while 0 on 7 and 16 on 15 are kept. The 0 is stored below, so a later
       console_set_foreground passes it on. */
    background = 0;
  }
  console->foreground = foreground;
  console->background = background;
  console->border = border;
  /* Foreground 30 on background 9 gives 14 + 16 + 128 = 158: a foreground from 16 sets the top
     bit, and the background keeps only its low three bits here. */
  console->attribute =
      (orv_u8)((foreground & 15) + 16 * (background & 7) + (foreground >= 16 ? 128 : 0));
}

void console_set_colors_and_border(Console* console, int foreground, int background, int border) {
  REQUIRE(foreground >= 0 && foreground <= 31);
  REQUIRE(background >= 0 && background <= 15);
  REQUIRE(border >= 0 && border <= 15);
  apply_colors(console, foreground, background, border);
}

void console_set_colors(Console* console, int foreground, int background) {
  console_set_colors_and_border(console, foreground, background, console->border);
}

void console_set_foreground(Console* console, int foreground) {
  console_set_colors_and_border(console, foreground, console->background, console->border);
}

void console_locate_row(Console* console, int row) {
  /* Row 25 can be reached only while the key line is off. */
  REQUIRE(row >= 1 && row <= (console->key_line_on ? CONSOLE_WINDOW_BOTTOM : CONSOLE_KEY_LINE_ROW));
  console->row = row;
}

void console_locate_column(Console* console, int column) {
  REQUIRE(column >= 1 && column <= CONSOLE_COLUMNS);
  console->column = column;
}

void console_locate(Console* console, int row, int column) {
  console_locate_row(console, row);
  console_locate_column(console, column);
}

static void line_advance(Console* console) {
  console->column = 1;
  /* From row 25 this also scrolls rows 1 to 24 and moves the cursor up to row 24, leaving row 25
     as it is. */
  if (console->row >= CONSOLE_WINDOW_BOTTOM) {
    video_scroll_up(1, CONSOLE_WINDOW_BOTTOM, 1, (unsigned)console->attribute);
    console->row = CONSOLE_WINDOW_BOTTOM;
  } else {
    ++console->row;
  }
}

/* The glyphs go on from the cursor as runs of cells, a new row starting wherever one is
   full; the cursor stays after the last, pending at column 81 when that ends a row. */
static void put_characters(Console* console, const char* glyphs, int count) {
  while (count > 0) {
    int room;
    int run;
    /* Advancing only when another character is due keeps a full row 24 from scrolling early, and
       leaves room for at least one cell. Ten glyphs at column 75 go as a run of 6, reaching column
       81, then a run of 4 on the next row, ending at column 5. */
    if (console->column > CONSOLE_COLUMNS) line_advance(console);
    room = CONSOLE_COLUMNS + 1 - console->column;
    run = count < room ? count : room;
    video_put_cells(console->row, console->column, glyphs, run, (unsigned)console->attribute);
    console->column += run;
    glyphs += run;
    count -= run;
  }
}

/* An item that does not fit the rest of a row that holds something starts the next row. */
static void put_item_chars(Console* console, const char* chars, int length) {
  /* At column 75 six characters still fit and seven move down. An empty item at column 81 leaves
     the row pending. */
  if (console->column > 1 && length > CONSOLE_COLUMNS + 1 - console->column) {
    line_advance(console);
  }
  put_characters(console, chars, length);
}

static void put_item(Console* console, const Text* item) {
  put_item_chars(console, item->chars, (int)item->length);
}

static void finish_item(Console* console, PrintEnd end) {
  /* A newline at column 81 advances once, so a full row is not followed by an empty one. */
  if (end == PRINT_NEWLINE) {
    line_advance(console);
  } else if (end == PRINT_COMMA) {
    /* The column is 1 to 81, so the remainder never sees a negative value. */
    const int spaces = ZONE_WIDTH - (console->column - 1) % ZONE_WIDTH;
    /* The next zone must have all 14 columns on this row. Column 5 takes 10 spaces to reach 15;
       column 57 would need 14 + 14 but has 24 left, so it starts a new row. */
    if (console->column > 1 && CONSOLE_COLUMNS + 1 - console->column < spaces + ZONE_WIDTH) {
      line_advance(console);
    } else {
      put_characters(console, BLANK_ROW, spaces);
    }
  }
}

void console_print_text(Console* console, const Text* text, PrintEnd end) {
  put_item(console, text);
  finish_item(console, end);
}

void console_print_chars(Console* console, const char* chars, PrintEnd end) {
  put_item_chars(console, chars, chars_length(chars));
  finish_item(console, end);
}

static void print_number_item(Console* console, Text* item, PrintEnd end) {
  /* The space joins the item before the fit test, so a six-character number at column 75 needs
     seven cells and moves down. */
  text_append_char(item, ' ');
  put_item(console, item);
  finish_item(console, end);
}

void console_print_integer(Console* console, int value, PrintEnd end) {
  Text item;
  item = format_integer(value);
  print_number_item(console, &item, end);
}

void console_print_single(Console* console, Single value, PrintEnd end) {
  Text item;
  item = format_single(value);
  print_number_item(console, &item, end);
}

void console_print_using_integer(Console* console, const Text* template_text, int value,
                                 PrintEnd end) {
  Text form;
  form = format_using_integer(template_text, value);
  /* Going straight to put_characters lets a form split across two rows, and no space is added
     after it. */
  put_characters(console, form.chars, (int)form.length);
  finish_item(console, end);
}

void console_print_using_single(Console* console, const Text* template_text, Single value,
                                PrintEnd end) {
  Text form;
  form = format_using_single(template_text, value);
  put_characters(console, form.chars, (int)form.length);
  finish_item(console, end);
}

void console_close(Console* console) {
  const VideoState state = video_state();
  const VideoState* start = &console->start;
  if (state.mode != start->mode || state.columns != start->columns || state.rows != start->rows) {
    /* Called before the mode changes, while row and column still describe the report's screen. */
    video_hold_report(console->row, shown_column(console));
    video_set_mode((unsigned)start->mode);
    console->row = 1;
    console->column = 1;
  }
  /* With the mode unchanged, the cursor stays where the report left it; otherwise it is at 1, 1. */
  video_set_cursor(console->row, shown_column(console));
  video_select_page((unsigned)start->page);
  console->key_line_on = false;
  /* Called directly because console_set_key_line does nothing when the line is already off. The
     row takes the report's last colours. */
  blank_key_line(console);
  video_set_cursor_shape((unsigned)start->cursor_shape);
}

int console_row(const Console* console) {
  return console->row;
}

int console_column(const Console* console) {
  return console->column;
}

unsigned console_attribute(const Console* console) {
  return (unsigned)console->attribute;
}

ORV_END
