/* ORVFATAL.COM, a test program for DOSBox: a console given a colour it cannot take, so the
   fatal stop of ORVANDEL.COM's platform runs as it would in the report. */

#include "console/console.h"
#include "platform/dos/fatal_stop.h"

int main(void) {
  Console console;
  note_start_cursor();
  console_open(&console);
  console_set_foreground(&console, 99);
  return 0;
}
