#include "report/color_bars.h"

#include "console/rounding.h"
#include "report/templates.h"

ORV_BEGIN

#define PANEL_COLUMN 5
#define BLACK 0
#define HEADING_TO_FIRST_BAR 2
#define LAST_BAR 15

/* One row: the label in the normal colours, then black on colour n from the label's end to
   the next print zone and five spaces beyond it, so the bar shows only as background. */
static void show_bar(Console* console, Single n, const Text* label, Single normal_color) {
  console_locate_column(console, PANEL_COLUMN);
  console_print_using_single(console, label, n, PRINT_SEMICOLON);
  console_set_colors(console, BLACK, round_to_integer(n));
  console_print_chars(console, "", PRINT_COMMA);
  console_print_chars(console, BAR_TEXT, PRINT_NEWLINE);
  console_set_colors(console, round_to_integer(normal_color), BLACK);
}

void show_color_bars(Console* console, Single heading_row, Single normal_color) {
  const Single last_bar = single_from_integer(LAST_BAR);
  const Single one = single_from_integer(1);
  Single n;
  Text label;
  console_locate(console, round_to_integer(heading_row), PANEL_COLUMN);
  console_print_chars(console, COLOR_BARS_HEADING, PRINT_NEWLINE);
  console_locate_row(console, round_to_integer(single_add(
                                  heading_row, single_from_integer(HEADING_TO_FIRST_BAR))));
  label = text_of(BAR_LABEL_TEMPLATE);
  for (n = single_from_integer(0); single_less(n, last_bar) || single_equal(n, last_bar);
       n = single_add(n, one)) {
    show_bar(console, n, &label, normal_color);
  }
  console_set_foreground(console, round_to_integer(normal_color));
}

ORV_END
