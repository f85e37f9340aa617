#pragma once

#include "message/fault.h"

namespace orv::windows_output {

// An error code of GetLastError in Windows' own words, on one line and without its final
// full stop, as it ends a message of the program's.
Fault system_fault(unsigned long error);

}  // namespace orv::windows_output
