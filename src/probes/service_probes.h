#pragma once

#include <cstdint>

#include "base/single.h"
#include "base/text.h"
#include "platform/platform.h"

namespace orv {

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
DiskFreeAnswer probe_disk_space(const Text& drive_text);

// Bytes of one cluster times the cluster count, each count an exact single.
Single disk_free_bytes(const DiskFreeAnswer& space);
Single disk_total_bytes(const DiskFreeAnswer& space);

}  // namespace orv
