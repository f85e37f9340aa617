#pragma once

#include <optional>
#include <string_view>

#include "message/fault.h"

namespace orv::linux_output {

// Writes every byte to the descriptor: nothing when all went out, otherwise the fault of
// the failed write in the system's words. A descriptor in non-blocking mode waits for room
// instead of failing with EAGAIN; an interrupted write carries on.
std::optional<Fault> write_all(int fd, std::string_view bytes);

}  // namespace orv::linux_output
