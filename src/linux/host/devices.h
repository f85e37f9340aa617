#pragma once

#include <string_view>

// The host's drives and ports, counted from the device classes under /sys.
namespace orv::linux_host {

struct BlockDevices {
  int floppy_drives = 0;
  int hard_disks = 0;
};

// Whether a /sys/block entry is a whole physical disk: not a virtual device (loop, RAM,
// zram, device-mapper, md RAID, nbd: those live under devices/virtual), not an optical
// drive or a diskette, not an eMMC boot area. link_target is where the entry points, empty
// when unknown; the name then tells the virtual devices apart.
bool is_hard_disk(std::string_view name, std::string_view link_target);
bool is_floppy_drive(std::string_view name);

BlockDevices count_block_devices(const char* root);
// Serial ports with a real UART behind them (a ttyS type other than 0).
int count_serial_ports(const char* root);
// Parallel ports (the lp and ppdev names of one port count once) and USB printers.
int count_printer_ports(const char* root);
bool has_joystick(const char* root);

}  // namespace orv::linux_host
