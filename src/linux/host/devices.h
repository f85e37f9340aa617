#pragma once

#include <cstdint>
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
// The serial and parallel ports of a PC's kind, as their drivers hold I/O ports in
// /proc/ioports: the serial driver holds a UART's eight ports as "serial" once it has found
// the UART, the parallel-port driver each port's registers as "parportN". One read of one
// file, however many ttyS names the kernel made without a UART behind them (some make 32).
struct IoPorts {
  int serial_ports = 0;
  std::uint64_t parallel_ports = 0;  // bit N: parportN
};
IoPorts read_io_ports(const char* root);
// The parallel ports and the USB printers.
int count_printer_ports(const char* root, std::uint64_t parallel_ports);
bool has_joystick(const char* root);

}  // namespace orv::linux_host
