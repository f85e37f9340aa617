#pragma once

#include <cstdint>

// ORVANDEL /D: the profile of the machine the program runs on, written to standard output
// (so that ORVANDEL /D > MYPC.INI keeps it) with DOS line ends. Nothing is painted and no
// video mode is set.
namespace orv::dos {

// 0 when the whole profile was written, else the DOS error code (dos_io.h).
std::uint16_t write_machine_profile();

}  // namespace orv::dos
