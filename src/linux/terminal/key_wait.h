#pragma once

#include <string_view>

namespace orv::linux_terminal {

// Shows the prompt and waits for one key press on the terminal: read without echo and
// without waiting for a line end. Echo is off before the prompt appears, so a key typed
// the moment it shows is never echoed after it. The terminal's modes are given back
// afterwards (the rest of a key that sends several bytes is dropped), also when a signal
// ends the wait. The wait reads only while its process group is the terminal's foreground:
// in the background (bg, or started with &) it stops as any reader of the terminal does,
// and takes nothing from the shell's command line; Ctrl-Z gives the shell its modes back;
// whenever it is continued in the foreground it takes its own modes again and shows the
// prompt once more. Input in non-blocking mode waits all the same. Neither prompt nor wait
// when the terminal cannot be switched.
void prompt_and_wait_for_key(int terminal, std::string_view prompt);

}  // namespace orv::linux_terminal
