#pragma once

#include <cstdint>

namespace orv {

enum class FatalError : std::uint8_t {
  illegal_function_call = 5,
  overflow = 6,
  case_else_expected = 39,
};

// Ends the program with the numbered fatal error: the message line names the error, the
// module and the address of the step that called this, then the platform's fatal stop
// takes over (key wait where a user can answer it, exit status).
[[noreturn]] void raise_fatal(FatalError error);

}  // namespace orv
