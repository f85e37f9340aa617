/* ORVARITH.COM: the lines of arith_lines.c as the core compiled by bcc answers them, in
   ARITH.TXT, each ended by CR LF. A fatal stop, which no case should reach, leaves the file
   short and the errorlevel its error number. */

#include "arith_lines.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"

#define BUFFER_BYTES 4096

static char buffer[BUFFER_BYTES];
static unsigned used;
static unsigned handle;
static orv_bool failed;

static void flush(void) {
  if (write_handle(handle, buffer, used) != 0) failed = true;
  used = 0;
}

static void take_line(const Text* line) {
  int i;
  if (used + line->length + 2 > BUFFER_BYTES) flush();
  for (i = 0; i < line->length; ++i) buffer[used++] = line->chars[i];
  buffer[used++] = '\r';
  buffer[used++] = '\n';
}

int main(void) {
  Registers r;
  registers_for(&r, 0x3C00); /* create the file */
  r.dx = (orv_u16) "ARITH.TXT";
  dos_call(&r);
  if (r.carry != 0) return 1;
  handle = r.ax;
  arith_print_lines(take_line);
  flush();
  registers_for(&r, 0x3E00); /* close it */
  r.bx = handle;
  dos_call(&r);
  return r.carry == 0 && !failed ? 0 : 1;
}
