#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "message/fault.h"

namespace orv::windows_output {

// Writes the UTF-8 text whole: to a console as its characters (whatever the console's
// code page), to anything else as the bytes themselves. Nothing when all went out,
// otherwise the fault of the failure in Windows' words.
std::optional<Fault> write_whole(HANDLE handle, std::string_view text);

}  // namespace orv::windows_output
