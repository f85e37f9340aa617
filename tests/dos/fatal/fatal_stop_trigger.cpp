// ORVFATAL.COM, a test program for DOSBox: a console given a colour it cannot take, so
// the fatal stop of ORVANDEL.COM's platform runs as it would in the report.

#include "console/console.h"
#include "platform/dos/fatal_stop.h"

extern "C" [[noreturn]] void dos_main() {
  orv::dos::note_start_cursor();
  orv::Console console;
  console.set_color(99);
  __builtin_unreachable();
}
