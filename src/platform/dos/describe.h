#pragma once

// ORVANDEL /D: the profile of the machine the program runs on, written to standard output
// (so that ORVANDEL /D > MYPC.INI keeps it) with DOS line ends. Nothing is painted and no
// video mode is set.
namespace orv::dos {

// nullptr when the whole profile was written, else the cause as a short text.
const char* write_machine_profile();

}  // namespace orv::dos
