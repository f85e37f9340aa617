#pragma once

#include <cstdint>
#include <string_view>

namespace orv::linux_terminal {

// The rest of the fatal stop once the screen is shown: a line end, the message and a line
// end on standard error; then, when standard input and output are both a terminal, the key
// prompt and the wait for one key. The program ends with the error number as its status, so
// that the failure is not taken for success.
[[noreturn]] void finish_fatal_stop(std::uint8_t error_number, std::string_view message);

}  // namespace orv::linux_terminal
