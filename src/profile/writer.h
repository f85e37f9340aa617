#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "machine/machine.h"

// A machine written as a profile that the reader takes back unchanged.
namespace orv::profile {

// The comment lines (each after "# "), a blank line, then one "key = value" line for every
// key in the written order: the bytes of the data area and ROM as 0x and two upper-case
// hex digits, the display, processor and protected mode as their words, the DOS version as
// M.mm, the date as YYYY-MM-DD, every other number in decimal. A date outside 1980 to 2099
// (a host's clock) is written as a comment: read back, the machine runs on today's date.
std::string profile_text(const Machine& machine, const std::vector<std::string>& comment_lines);

}  // namespace orv::profile
