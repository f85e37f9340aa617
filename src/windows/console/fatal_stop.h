#pragma once

#include <cstdint>
#include <string_view>

namespace orv::windows_console {

// The rest of the fatal stop once the screen is shown: a line end, the message and a line
// end on standard error; then, when standard input and output are both a console, the key
// prompt and the wait for one key. The program ends with the error number as its status.
[[noreturn]] void finish_fatal_stop(std::uint8_t error_number, std::string_view message);

}  // namespace orv::windows_console
