#pragma once

#include <cstdint>

#include "machine/answers.h"

// What a modern PC's BIOS and DOS answer where the report's encodings cannot hold the
// host's truth, one rule for every host front end.
namespace orv::host {

// Conventional memory where the host does not show what its firmware reported.
inline constexpr std::uint16_t CONVENTIONAL_MEMORY_KB = 640;
// What a VGA BIOS keeps at 0x487: 256 KB fitted.
inline constexpr std::uint8_t VGA_INFO = 0x60;
// What int 15h function 88h answers for more than 64 MB: 63 MB, as SeaBIOS answers.
inline constexpr std::uint16_t EXTENDED_MEMORY_ABOVE_64MB = 0xFC00;

struct DriveSize {
  std::uint64_t total_bytes = 0;
  std::uint64_t free_bytes = 0;  // available to the user running the program
};

// Get Disk Free Space for a drive of this size, counted as MS-DOS 7 counts a large drive:
// 512-byte sectors, the fewest sectors a cluster (a power of two up to 64) that keep the
// drive within 65535 clusters, and at most 65535 clusters.
DiskFreeAnswer dos_disk_space(const DriveSize& size);

// Kilobytes above the first megabyte, as SeaBIOS answers int 15h function 88h.
std::uint16_t extended_memory_kb(std::uint64_t memory_below_4g);

// The equipment bytes of the drives and ports counted, each capped at what its bits hold;
// the display the machine started with is a colour one, as every host's is.
std::uint8_t equipment_low(int diskette_drives);
std::uint8_t equipment_high(int serial_ports, int printer_ports, bool game_port);

}  // namespace orv::host
