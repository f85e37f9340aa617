#pragma once

#include <optional>
#include <string>

#include "machine/machine.h"
#include "profile/parser.h"

namespace orv::commands {

// Larger files are refused before they are read through.
inline constexpr std::size_t MAX_PROFILE_BYTES = 1 << 20;

// Reads and parses the profile at path, "-" for standard input; whatever the user named is
// read to its end (a pipe, a FIFO, <(...), /dev/stdin), up to the limit. Faults of the file
// itself are at line 0.
profile::ProfileResult load_profile(const std::string& path, const CalendarDate& today);

// How messages name the profile at path: "standard input" for "-", else the path, printable.
std::string profile_name(const std::string& path);

// The one line that reports a fault: "orvandelmuir: PATH:LINE: FAULT", or without the
// line for a fault of the file as a whole.
std::string fault_report(const std::string& path, const profile::ProfileFault& fault);

// Today's date on the clock of the described machine, by the host clock's one rule
// (host::clock_date_of).
CalendarDate local_date_today();

// The machine of the profile at path on today's date, or, when the profile has a fault,
// nothing after the fault's line was written to standard error. Running out of memory is
// such a fault too ("out of memory reading the profile").
std::optional<Machine> load_machine_or_report(const std::string& path);

}  // namespace orv::commands
