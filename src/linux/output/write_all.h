#pragma once

#include <string>
#include <string_view>

namespace orv::linux_output {

// Writes every byte to the descriptor: 0 when all went out, otherwise the errno of the
// failure. A descriptor in non-blocking mode waits for room instead of failing with
// EAGAIN; an interrupted write carries on.
int write_all(int fd, std::string_view bytes);

// An errno in the words a one-line message shows: "No space left on device".
std::string cause(int error);

}  // namespace orv::linux_output
