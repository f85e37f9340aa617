#pragma once

#include <string_view>

namespace orv::linux_output {

// Writes every byte to the descriptor: 0 when all went out, otherwise the errno of the
// failure. A descriptor in non-blocking mode waits for room instead of failing with
// EAGAIN; an interrupted write carries on.
int write_all(int fd, std::string_view bytes);

}  // namespace orv::linux_output
