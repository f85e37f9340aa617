#pragma once

#include <cstdint>
#include <string_view>

#include "linux/host/readings.h"
#include "machine/machine.h"

// How the host's readings become the PC it would be: each fact in the encoding the report
// reads, answered as a modern PC's BIOS and DOS answer where that encoding cannot hold the
// truth.
namespace orv::linux_host {

// What int 15h function 88h answers for more than 64 MB: 63 MB, as SeaBIOS answers.
constexpr std::uint16_t EXTENDED_MEMORY_ABOVE_64MB = 0xFC00;

// Get Disk Free Space for a file system of this size, counted as MS-DOS 7 counts a large
// drive: 512-byte sectors, the fewest sectors a cluster (a power of two up to 64) that keep
// the drive within 65535 clusters, and at most 65535 clusters.
DiskFreeAnswer dos_disk_space(const FileSystemSize& size);

// Kilobytes above the first megabyte, as SeaBIOS answers int 15h function 88h.
std::uint16_t extended_memory_kb(std::uint64_t memory_below_4g);

// The kernel release "M.m..." as a DOS version: major M, minor m capped at 99; 0.00 when
// the release does not start with a number.
DosVersion dos_version_of(std::string_view kernel_release);

// The PC of the readings. A colour terminal is a VGA in colour text mode 3, a terminal
// without colour a monochrome adapter in mode 7.
Machine machine_of(const HostReadings& readings, bool monochrome_terminal);

}  // namespace orv::linux_host
