#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "machine/machine.h"

// A described machine: the text of a profile, "key = value" lines or JSON, turned into the
// Machine the simulated PC answers for.
namespace orv::profile {

inline constexpr std::size_t MAX_LINE_BYTES = 4096;

// What is wrong with a profile. Line 0 stands for the file as a whole, as for missing
// keys, which are all named in the one fault.
struct ProfileFault {
  int line = 0;
  std::string message;
};

// Either the machine or the first fault found, reading from the top (missing keys once the
// whole file is read).
struct ProfileResult {
  std::optional<Machine> machine;
  ProfileFault fault;
};

// Every key but date is required, each at most once; a profile without a date runs on
// today's date. A text whose first byte that is not blank is "{" is read as the JSON of
// --describe --format=json (json_form.h), by the same rules. Any text at all is answered,
// however broken, without throwing (but for running out of memory: std::bad_alloc).
ProfileResult parse_profile(std::string_view text, const CalendarDate& today);

}  // namespace orv::profile
