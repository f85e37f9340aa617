/* ORVTICKS.COM, the paint benchmark's DOS program: runs ORVANDEL.COM and writes to
   TICKS.TXT how many ticks of the BIOS timer (18.2 a second) passed from just before the
   run to just after, and the run's exit status, as "key value" lines. */

#include "../facts/result_file.h"
#include "../facts/run_program.h"
#include "base/pc.h"
#include "base/text_digits.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"

#define TIMER_TICKS 0x046Cu      /* the ticks since midnight, a double word */
#define TICKS_A_DAY 0x001800B0UL /* where the count starts again from 0 */

static char report[64];
static unsigned report_length;

static void append(const char* text) {
  while (*text != '\0' && report_length < sizeof report) report[report_length++] = *text++;
}

static void add_number(const char* key, unsigned value) {
  Text digits = text_of("");
  int i;
  append(key);
  append(" ");
  append_decimal(&digits, value, 1);
  for (i = 0; i < digits.length && report_length < sizeof report; ++i) {
    report[report_length++] = digits.chars[i];
  }
  append("\r\n");
}

/* The timer interrupt may count between the reads of the two words, so they are read again
   until the low word holds still around the high one. */
static orv_u32 timer_ticks(void) {
  unsigned low;
  unsigned high;
  do {
    low = far_peek_word(PC_LOW_MEMORY_SEGMENT, TIMER_TICKS);
    high = far_peek_word(PC_LOW_MEMORY_SEGMENT, TIMER_TICKS + 2);
  } while (low != far_peek_word(PC_LOW_MEMORY_SEGMENT, TIMER_TICKS));
  return (orv_u32)high << 16 | low;
}

int main(void) {
  static char no_switches[2] = {0, '\r'};
  orv_u32 before = timer_ticks();
  int status = run_program("ORVANDEL.COM", no_switches);
  orv_u32 after = timer_ticks();
  orv_u32 ticks = after >= before ? after - before : after + TICKS_A_DAY - before;
  /* A paint takes a few ticks: 16 bits would hold an hour of them. */
  add_number("paint_ticks", (unsigned)ticks);
  add_number("exit_status", status < 0 ? 255u : (unsigned)status);
  return write_file("TICKS.TXT", report, report_length) == 0 ? 0 : 1;
}
