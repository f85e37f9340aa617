#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "machine/machine.h"
#include "message/fault.h"

// A described machine: the text of a profile, "key = value" lines or JSON, turned into the
// Machine the simulated PC answers for.
namespace orv::profile {

inline constexpr std::size_t MAX_LINE_BYTES = 4096;

// Either the machine or the first fault found, reading from the top (missing keys once the
// whole file is read). The fault is at the line it was found on, or at line 0 for the file
// as a whole, as for missing keys, which are all named in the one fault; its name is left
// to the reader of the file, which knows it.
using ProfileResult = OrFault<Machine>;

// Every key but date is required, each at most once; a profile without a date runs on
// today's date. A text whose first byte that is not blank is "{" is read as the JSON of
// --describe --format=json (json_form.h), by the same rules. Any text at all is answered,
// however broken, without throwing (but for running out of memory: std::bad_alloc).
ProfileResult parse_profile(std::string_view text, const CalendarDate& today);

}  // namespace orv::profile
