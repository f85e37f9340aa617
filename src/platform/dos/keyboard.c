/*
 * Tells whether both standard streams are the console, and waits for a key through BIOS function
 * 0.
 */
#include "platform/dos/keyboard.h"

#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"

orv_bool console_on_both_ends(void) {
  return is_console_input(DOS_STANDARD_INPUT) && is_console_output(DOS_STANDARD_OUTPUT);
}

void await_key(void) {
  Registers r;
  registers_for(&r, 0x0000u);
  bios_keyboard(&r);
}
