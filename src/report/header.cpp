#include "report/header.h"

#include "console/rounding.h"
#include "report/frame.h"

namespace orv {

static_assert(TITLE_TEXT.length() == 18);
static_assert(CREDIT_TEXT.length() == 36, "the credit line centres at column 22");

namespace {
constexpr std::int16_t YELLOW = 14;
constexpr std::int16_t LIGHT_GREY = 7;
}  // namespace

void show_header(Console& console) {
  console.set_color(YELLOW);
  Text centred = TITLE_TEXT;
  Single column = center_column(centred);
  console.locate(2, round_to_integer(column));
  console.print_text(centred, PrintEnd::newline);
  centred = CREDIT_TEXT;
  column = center_column(centred);
  console.locate_column(round_to_integer(column));
  console.print_text(centred, PrintEnd::newline);
  console.set_color(LIGHT_GREY);
}

}  // namespace orv
