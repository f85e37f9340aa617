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
#include "program_version.h"
#include "report/run_report.h"

/* An array rather than a pointer, so that sizeof gives its length; main writes one byte less,
   leaving out the closing zero. */
static char USAGE[] =
    "ORVANDEL " PROGRAM_VERSION
    ": this PC's configuration and today's date on one text screen.\r\n"
    "\r\n"
    "ORVANDEL [/T] [/S FILE]    paints the report\r\n"
    "ORVANDEL /D                writes this PC's profile instead\r\n"
    "ORVANDEL /?                shows this help\r\n"
    "\r\n"
    "  /T       Also writes the report as text (code page 437) to standard output,\r\n"
    "           not to the console: ORVANDEL /T > REPORT.TXT, ORVANDEL /T > PRN.\r\n"
    "           Plain ORVANDEL > FILE paints the screen and writes nothing to FILE.\r\n"
    "  /S FILE  Also saves the screen as an 80 x 25 .BIN text-mode image in FILE.\r\n"
    "  /D       Paints nothing and writes this PC's profile to standard output:\r\n"
    "           ORVANDEL /D > MYPC.INI; orvandelmuir --machine MYPC.INI replays it.\r\n"
    "\r\n"
    "SET ORVANDELMUIR_SCREEN=FILE saves the image as /S FILE does; /S wins over it.\r\n"
    "The image is written whole or not at all, to a file or NUL, not to a device.\r\n"
    "\r\n"
    "Errorlevel: 0 done; 1 not enough memory, or an output could not be written;\r\n"
    "2 a bad switch, or the image named the console (nothing is painted);\r\n"
    "5, 6 or 39 a fatal error, its message on the screen.\r\n";

static char HINT[] = "Try 'ORVANDEL /?'.\r\n";

#define COMMAND_TAIL 0x80u /* in the PSP: a length byte, then the text */

/* Copies the command tail from the PSP into near memory, where read_switches can take it by
   pointer. The copy has no closing zero, so the length goes with it. */
static void read_command_switches(Switches* switches) {
  char tail[COMMAND_TAIL_CAPACITY];
  unsigned psp = program_segment();
  int length = (int)far_peek(psp, COMMAND_TAIL);
  int i;
  /* The length byte can say up to 255, so it is held to the size of the array before the copy. */
  if (length > COMMAND_TAIL_CAPACITY) length = COMMAND_TAIL_CAPACITY;
  for (i = 0; i < length; ++i) tail[i] = (char)far_peek(psp, COMMAND_TAIL + 1 + (unsigned)i);
  read_switches(tail, length, switches);
}

/* 0 when the output was written whole, else 1, its cause named first. */
static int finish_output(unsigned error, const char* message) {
  if (error == 0) return 0;
  write_message_line(message, "", dos_error_text(error));
  return 1;
}

/* The profile, the usage and a fault each return from the switch, before anything is painted; only
   a report request goes on past it. Whatever is returned becomes the errorlevel. */
int main(void) {
  Switches switches;
  int refusal;
  read_command_switches(&switches);
  switch (switches.request) {
    case REQUEST_DESCRIBE:
      /* The write runs first, as the argument, and finish_output turns its error code into
         errorlevel 0 or 1. */
      return finish_output(write_machine_profile(), "orvandel: cannot write the profile");
    case REQUEST_USAGE:
      return finish_output(write_handle(DOS_STANDARD_OUTPUT, USAGE, sizeof USAGE - 1),
                           "orvandel: cannot write the usage");
    case REQUEST_FAULT:
      /* The fault and the hint go to standard error, so they do not end up in a file that standard
         output is redirected to. */
      write_message_line(switches.fault, switches.argument, NO_CAUSE);
      write_handle(DOS_STANDARD_ERROR, HINT, sizeof HINT - 1);
      return 2;
    case REQUEST_REPORT:
      break;
  }
  /* The argument is a file name only when image_named is set; otherwise a null pointer says that
     no /S named one. The outputs are settled before run_report, so a refusal comes while nothing
     has been painted. */
  refusal = choose_screen_outputs(switches.image_named ? switches.argument : (const char*)0,
                                  switches.text);
  if (refusal != 0) {
    write_handle(DOS_STANDARD_ERROR, HINT, sizeof HINT - 1);
    /* The refusal is itself the errorlevel. */
    return refusal;
  }
  /* Has to come before run_report, while the cursor still has the shape the program found, since
     fatal_stop sets that shape again. */
  note_start_cursor();
  run_report();
  /* The report is already painted here, so errorlevel 1 means that an output asked for beside it
     could not be kept. */
  return keep_screen() ? 0 : 1;
}
