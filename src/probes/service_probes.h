#pragma once

#include <cstdint>

#include "console/single.h"
#include "console/text.h"

namespace orv {

// What Get Disk Free Space answers for a drive; sectors_per_cluster is 0xFFFF for a
// drive that does not exist, and the other counts then mean nothing.
struct DiskSpace {
  std::uint16_t bytes_per_sector = 0;
  std::uint16_t sectors_per_cluster = 0;
  std::uint16_t free_clusters = 0;
  std::uint16_t total_clusters = 0;
};

// Major * 100 + minor, so DOS 3.30 gives 330.
std::int16_t probe_dos_version();

// On a machine with model byte 0xFC, what int 15h function 88h answers: an unsigned count
// of kilobytes above 1 MB, 0 when there are none. Any other machine is not an AT, has no
// such service, and is not asked: 0. The probe reads the model byte itself.
std::uint16_t probe_extended_memory();

// The drive number that a drive text names: 0 (the current drive) for the empty text,
// else from its first character, A or a giving 1, in 8-bit arithmetic that wraps.
std::uint8_t drive_number(const Text& drive_text);

// The space of the drive that drive_text names, as DOS answers it.
DiskSpace probe_disk_space(const Text& drive_text);

// Bytes of one cluster times the cluster count, each count an exact single.
Single disk_free_bytes(const DiskSpace& space);
Single disk_total_bytes(const DiskSpace& space);

}  // namespace orv
