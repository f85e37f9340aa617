/*
 * Builds the message for a fatal error, with the module name and the caller's address as
 * segment:offset in hexadecimal, and hands it with the error number to the platform's fatal stop.
 */
#include "console/fatal.h"

#include "base/text.h"
#include "base/text_digits.h"
#include "platform/platform.h"

namespace orv {

namespace {

constexpr const char* MODULE_NAME = "ORVANDEL";

Text error_message(FatalError error) {
  switch (error) {
    case FatalError::illegal_function_call:
      return "Illegal function call";
    case FatalError::overflow:
      return "Overflow";
    case FatalError::case_else_expected:
      return "CASE ELSE expected";
  }
  return "Internal error";
}

Text hex_word(std::uint16_t value) {
  Text text;
  return append_hex(text, value, 4);
}

}  // namespace

[[noreturn]] __attribute__((noinline)) void raise_fatal(FatalError error) {
  // Level 0 is the direct caller's address, which holds only while this function is not inlined.
  const platform::CodeAddress where = platform::code_address(__builtin_return_address(0));
  const Text message = error_message(error) + " in module " + MODULE_NAME + " at address " +
                       hex_word(where.segment) + ":" + hex_word(where.offset);
  platform::fatal_stop(static_cast<std::uint8_t>(error), message);
}

}  // namespace orv
