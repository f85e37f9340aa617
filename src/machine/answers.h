#pragma once

#include <cstdint>

#include "base/calendar.h"

// What a PC's display hardware is and what its DOS and BIOS services answer.
namespace orv {

enum class Adapter : std::uint8_t { mda, cga, ega, ega_ecd, vga, mcga };

// What Get Date answers: the date and its day of the week.
struct DosDate : CalendarDate {
  std::uint8_t weekday = 2;  // 0 Sunday .. 6 Saturday
};

struct DosVersion {
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  friend bool operator==(const DosVersion&, const DosVersion&) = default;
};

// What Get Disk Free Space answers for a drive; sectors_per_cluster is 0xFFFF for a
// drive that does not exist, and the other counts then mean nothing.
struct DiskFreeAnswer {
  std::uint16_t bytes_per_sector = 0;
  std::uint16_t sectors_per_cluster = 0xFFFF;
  std::uint16_t free_clusters = 0;
  std::uint16_t total_clusters = 0;
  friend bool operator==(const DiskFreeAnswer&, const DiskFreeAnswer&) = default;
};

}  // namespace orv
