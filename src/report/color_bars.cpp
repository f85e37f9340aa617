#include "report/color_bars.h"

#include "console/rounding.h"
#include "report/templates.h"

namespace orv {

namespace {

constexpr std::int16_t PANEL_COLUMN = 5;
constexpr std::int16_t BLACK = 0;
constexpr Single FIRST_BAR = single_from_integer(0);
constexpr Single LAST_BAR = single_from_integer(15);
constexpr Single ONE = single_from_integer(1);
constexpr Single HEADING_TO_FIRST_BAR = single_from_integer(2);
// Made a text once, at compile time, rather than for each of the sixteen bars.
constexpr Text BAR_LABEL = BAR_LABEL_TEMPLATE;

// One row: the label in the normal colours, then black on colour n from the label's end
// to the next print zone and five spaces beyond it, so the bar shows only as background.
void show_bar(Console& console, Single n, const Text& bar, Single normal_color) {
  console.locate_column(PANEL_COLUMN);
  console.print_using(BAR_LABEL, n, PrintEnd::semicolon);
  console.set_color(BLACK, round_to_integer(n));
  console.print_text(Text{}, PrintEnd::comma);
  console.print_text(bar, PrintEnd::newline);
  console.set_color(round_to_integer(normal_color), BLACK);
}

}  // namespace

void show_color_bars(Console& console, Single heading_row, Single normal_color) {
  console.locate(round_to_integer(heading_row), PANEL_COLUMN);
  console.print_text(COLOR_BARS_HEADING, PrintEnd::newline);
  console.locate_row(round_to_integer(heading_row + HEADING_TO_FIRST_BAR));
  const Text bar = BAR_TEXT;
  for (Single n = FIRST_BAR; n <= LAST_BAR; n = n + ONE) show_bar(console, n, bar, normal_color);
  console.set_color(round_to_integer(normal_color));
}

}  // namespace orv
