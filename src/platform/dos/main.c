/* ORVANDEL.COM: the report of the DOS machine it runs on, or with /D its profile. The
   start-up (start.asm) calls main with the stack set and the uninitialised data cleared;
   its result is the errorlevel. */

#include "platform/dos/describe.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/fatal_stop.h"
#include "platform/dos/interrupt.h"
#include "platform/dos/message_line.h"
#include "platform/dos/screen_image.h"
#include "platform/dos/switches.h"
#include "report/run_report.h"

static char USAGE[] =
    "Shows this PC's configuration and today's date on one text screen.\r\n"
    "\r\n"
    "ORVANDEL [/D]\r\n"
    "\r\n"
    "  /D  Writes this PC's profile to standard output instead, for example\r\n"
    "      ORVANDEL /D > MYPC.INI\r\n"
    "  /?  Shows this help.\r\n"
    "\r\n"
    "To save the screen as an 80 x 25 .BIN text-mode image as well:\r\n"
    "  SET ORVANDELMUIR_SCREEN=REPORT.BIN\r\n";

static char HINT[] = "Try 'ORVANDEL /?'.\r\n";

#define COMMAND_TAIL 0x80u /* in the PSP: a length byte, then the text */

static Switches command_switches(void) {
  char tail[COMMAND_TAIL_CAPACITY];
  unsigned psp = program_segment();
  int length = (int)far_peek(psp, COMMAND_TAIL);
  int i;
  if (length > COMMAND_TAIL_CAPACITY) length = COMMAND_TAIL_CAPACITY;
  for (i = 0; i < length; ++i) tail[i] = (char)far_peek(psp, COMMAND_TAIL + 1 + (unsigned)i);
  return read_switches(tail, length);
}

/* 0 when the output was written whole, else 1, its cause named first. */
static int finish_output(unsigned error, const char* message) {
  if (error == 0) return 0;
  write_message_line(message, "", dos_error_text(error));
  return 1;
}

int main(void) {
  Switches switches = command_switches();
  switch (switches.request) {
    case REQUEST_DESCRIBE:
      return finish_output(write_machine_profile(), "orvandel: cannot write the profile");
    case REQUEST_USAGE:
      return finish_output(write_handle(DOS_STANDARD_OUTPUT, USAGE, sizeof USAGE - 1),
                           "orvandel: cannot write the usage");
    case REQUEST_FAULT:
      write_message_line(switches.fault, switches.argument, NO_CAUSE);
      write_handle(DOS_STANDARD_ERROR, HINT, sizeof HINT - 1);
      return 2;
    case REQUEST_REPORT:
      break;
  }
  note_start_cursor();
  run_report();
  return save_screen_if_asked() ? 0 : 1;
}
