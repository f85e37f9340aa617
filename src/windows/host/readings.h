#pragma once

#include <cstdint>
#include <optional>

#include "base/calendar.h"

// What the running Windows system says about itself through Win32, read as it stands; how
// each reading becomes a fact of the PC is decided apart from the reading (rules.h).
namespace orv::windows_host {

// The four counts GetDiskFreeSpace answers, as wide as Windows gives them.
struct DiskFreeCounts {
  std::uint32_t sectors_per_cluster = 0;
  std::uint32_t bytes_per_sector = 0;
  std::uint32_t free_clusters = 0;  // available to the user running the program
  std::uint32_t total_clusters = 0;
};

struct WindowsVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
};

struct HostReadings {
  int diskette_drives = 0;  // A: and B:, where each is a removable drive
  int serial_ports = 0;     // COMn devices
  int printer_ports = 0;    // LPTn devices
  int game_controllers = 0;
  int fixed_disks = 0;  // physical disks with fixed media
  std::optional<std::uint64_t> physical_memory;
  std::optional<WindowsVersion> version;
  std::optional<DiskFreeCounts> current_drive;
  std::optional<CalendarDate> date;
};

// Asks Windows once for each reading; a question it does not answer leaves its reading
// empty (or its count 0).
HostReadings read_host();

}  // namespace orv::windows_host
