#pragma once

#include <string>

namespace orv::windows_output {

// Windows' own text for an error code of GetLastError, on one line and without its final
// full stop, as it ends a message of the program's.
std::string system_error_text(unsigned long error);

}  // namespace orv::windows_output
