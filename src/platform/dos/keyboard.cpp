#include "platform/dos/keyboard.h"

#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"

namespace orv::dos {

bool console_on_both_ends() {
  return is_console_input(STANDARD_INPUT) && is_console_output(STANDARD_OUTPUT);
}

void await_key() {
  Registers r;
  r.ax = 0x0000;
  interrupt<0x16>(r);
}

}  // namespace orv::dos
