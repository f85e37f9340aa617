#pragma once

#include <string>

#include "machine/machine.h"
#include "message/fault.h"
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

// Today's date on the clock of the described machine, by the host clock's one rule
// (host::clock_date_of).
CalendarDate local_date_today();

// The machine of the profile at path on today's date, or the profile's fault, named by
// profile_name, whose line reads "orvandelmuir: PATH:LINE: FAULT", or without the line for
// a fault of the file as a whole. Running out of memory is such a fault too ("out of memory
// reading the profile").
OrFault<Machine> load_machine(const std::string& path);

}  // namespace orv::commands
