#pragma once

#include <cstdint>
#include <optional>

#include "front/host/bios_answers.h"
#include "front/host/local_date.h"
#include "linux/host/files.h"

// What the running Linux system says about itself, read as it stands; how each reading
// becomes a fact of the PC is decided apart from the reading (rules.h).
namespace orv::linux_host {

struct HostReadings {
  int floppy_drives = 0;
  int serial_ports = 0;
  int printer_ports = 0;
  bool joystick = false;
  int hard_disks = 0;
  // Where the usable RAM that starts at address 0 ends (exclusive), as the firmware
  // reported it.
  std::optional<std::uint64_t> low_memory_end;
  // Memory the kernel manages, up to 4 GB.
  std::optional<std::uint64_t> memory_below_4g;
  FileText kernel_release;
  std::optional<host::DriveSize> current_directory;
  std::optional<std::uint8_t> rom_model_byte;
  std::optional<CalendarDate> date;
};

// Reads every file below root once; a file that is missing or unreadable leaves its
// reading empty. The file system of the current directory and the local date belong to the
// running process, not to root.
HostReadings read_host(const char* root);

}  // namespace orv::linux_host
