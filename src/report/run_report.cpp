#include "report/run_report.h"

#include "base/single.h"
#include "console/console.h"
#include "report/color_bars.h"
#include "report/configuration.h"
#include "report/date_line.h"
#include "report/frame.h"
#include "report/header.h"

namespace orv {

void set_up_console(Console& console) {
  console.set_text_mode();
  console.set_width(80);
  console.set_key_line(false);
  console.clear();
}

void run_report() {
  Console console;
  set_up_console(console);
  const DisplayTexts display_texts = choose_display_texts();

  draw_frame(console, 1, 79, 1, 4);
  show_header(console);
  const Single heading_row = single_from_integer(6);
  const Single normal_color = single_from_integer(7);
  show_color_bars(console, heading_row, normal_color);
  show_configuration(console, display_texts);
  show_date_line(console);

  console.locate(23, 1);
  console.close();
}

}  // namespace orv
