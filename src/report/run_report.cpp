#include "report/run_report.h"

#include "console/console.h"
#include "report/frame.h"
#include "report/header.h"

namespace orv {

void run_report() {
  Console console;
  console.set_text_mode();
  console.set_width(80);
  console.set_key_line(false);
  console.clear();

  draw_frame(console, 1, 79, 1, 4);
  show_header(console);

  console.locate(23, 1);
  console.close();
}

}  // namespace orv
