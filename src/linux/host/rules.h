#pragma once

#include <cstdint>
#include <string_view>

#include "linux/host/readings.h"
#include "machine/machine.h"

// How the host's readings become the PC it would be: each fact in the encoding the report
// reads, answered as a modern PC's BIOS and DOS answer where that encoding cannot hold the
// truth.
namespace orv::linux_host {

// The kernel release "M.m..." as a DOS version: major M, minor m capped at 99; 0.00 when
// the release does not start with a number.
DosVersion dos_version_of(std::string_view kernel_release);

// The PC of the readings, with a VGA in colour text mode 3 whatever terminal shows it: the
// terminal is the host's monitor, not its adapter.
Machine machine_of(const HostReadings& readings);

}  // namespace orv::linux_host
