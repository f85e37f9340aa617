/*
 * Draws the whole report on a console opened and closed here, and holds the set-up that
 * read_report_facts shares, so both work from the same display state.
 */
#include "report/run_report.h"

#include "base/single.h"
#include "report/color_bars.h"
#include "report/configuration.h"
#include "report/date_line.h"
#include "report/frame.h"
#include "report/header.h"

ORV_BEGIN

void set_up_console(Console* console) {
  console_set_text_mode(console);
  console_set_width(console, 80);
  console_set_key_line(console, false);
  console_clear(console);
}

void run_report(void) {
  Console console;
  DisplayTexts display_texts;
  console_open(&console);
  set_up_console(&console);
  display_texts = choose_display_texts();

  /* Spans rows 1 to 4, so the header's rows 2 and 3 fall inside it. */
  draw_frame(&console, 1, 79, 1, 4);
  show_header(&console);
  show_color_bars(&console, single_from_integer(6), single_from_integer(7));
  show_configuration(&console, &display_texts);
  show_date_line(&console);

  console_locate(&console, 23, 1);
  console_close(&console);
}

ORV_END
