// ORVANDEL.COM: the report of the DOS machine it runs on. The start-up code calls
// dos_main with the stack set and the uninitialised data cleared.

#include "platform/dos/dos_io.h"
#include "platform/dos/fatal_stop.h"
#include "platform/dos/screen_image.h"
#include "report/run_report.h"

extern "C" [[noreturn]] void dos_main() {
  orv::dos::note_start_cursor();
  orv::run_report();
  orv::dos::exit_program(orv::dos::save_screen_if_asked() ? 0 : 1);
}
