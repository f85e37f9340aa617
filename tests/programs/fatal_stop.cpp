// orv_fatal_stop: the end of a fatal stop (the message, the key wait, the error number as
// the status) as the program runs it, for the tests that drive it from a real shell.

#include "linux/terminal/fatal_stop.h"

int main() {
  orv::linux_terminal::finish_fatal_stop(
      5, "Illegal function call in module ORVTEST at address 0000:0000");
}
