#pragma once

#include <string_view>

namespace orv::windows_console {

// Shows the prompt and waits for one key press on the console (a Shift, Ctrl or Alt key
// alone is no key), read without echo; the console's modes are given back afterwards, also
// when Ctrl-C ends the wait. Neither prompt nor wait when standard input is no console.
void prompt_and_wait_for_key(std::string_view prompt);

}  // namespace orv::windows_console
