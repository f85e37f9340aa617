#include "linux/host/devices.h"

#include <bit>
#include <cstdint>

#include "linux/host/files.h"

namespace orv::linux_host {

namespace {

template <std::size_t COUNT>
bool starts_with_any(std::string_view name, const std::string_view (&prefixes)[COUNT]) {
  for (const std::string_view prefix : prefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

bool has_virtual_name(std::string_view name) {
  constexpr std::string_view VIRTUAL_NAMES[] = {"loop", "ram", "zram", "dm-", "md", "nbd"};
  return starts_with_any(name, VIRTUAL_NAMES);
}

// The disks of the SCSI (SATA, USB), virtio, Xen, IDE and MMC drivers, which are never
// virtual devices: their entries need no look at where they point. NVMe's still are looked
// at: a namespace reached by several paths has a virtual device of its own beside them.
bool has_physical_disk_name(std::string_view name) {
  constexpr std::string_view DISK_NAMES[] = {"sd", "vd", "xvd", "hd", "mmcblk"};
  return starts_with_any(name, DISK_NAMES);
}

bool is_emmc_boot_area(std::string_view name) {
  return name.starts_with("mmcblk") && name.find("boot") != std::string_view::npos;
}

// The number that ends a device name ("lp1", "parport1"), when the name has the prefix.
std::optional<unsigned> index_after(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  return parse_index(name.substr(prefix.size()));
}

}  // namespace

bool is_floppy_drive(std::string_view name) {
  return index_after(name, "fd").has_value();
}

bool is_hard_disk(std::string_view name, std::string_view link_target) {
  if (is_floppy_drive(name) || name.starts_with("sr") || is_emmc_boot_area(name)) return false;
  if (link_target.empty()) return !has_virtual_name(name);
  return link_target.find("/devices/virtual/") == std::string_view::npos;
}

BlockDevices count_block_devices(const char* root) {
  BlockDevices devices;
  const HostPath directory(root, "/sys/block/");
  for_each_entry(directory, [&](std::string_view name) {
    if (is_floppy_drive(name)) {
      ++devices.floppy_drives;
      return;
    }
    // A name that says what the device is needs no look at where the entry points.
    HostPath entry = directory;
    const FileText target = has_virtual_name(name) || has_physical_disk_name(name)
                                ? FileText{}
                                : read_link_target(entry.append(name));
    if (is_hard_disk(name, target.view())) ++devices.hard_disks;
  });
  return devices;
}

IoPorts read_io_ports(const char* root) {
  IoPorts ports;
  // "  03f8-03ff : serial", "  0378-037a : parport0": the holder's name ends the line.
  for_each_line(HostPath(root, "/proc/ioports"), [&](std::string_view line) {
    if (line.ends_with(" : serial")) {
      ++ports.serial_ports;
      return;
    }
    // A parallel port holds two or three ranges of registers under its one name.
    std::size_t number_at = line.size();
    while (number_at > 0 && line.size() - number_at < 2 && line[number_at - 1] >= '0' &&
           line[number_at - 1] <= '9') {
      --number_at;
    }
    if (number_at == line.size() || !line.substr(0, number_at).ends_with(" : parport")) return;
    const std::optional<unsigned> port = parse_index(line.substr(number_at));
    if (port && *port < 64) ports.parallel_ports |= std::uint64_t{1} << *port;
  });
  return ports;
}

int count_printer_ports(const char* root, std::uint64_t parallel_ports) {
  int usb_printers = 0;
  for_each_entry(HostPath(root, "/sys/class/usbmisc/"), [&](std::string_view name) {
    if (index_after(name, "lp")) ++usb_printers;
  });
  return std::popcount(parallel_ports) + usb_printers;
}

bool has_joystick(const char* root) {
  bool found = false;
  for_each_entry(HostPath(root, "/sys/class/input/"), [&](std::string_view name) {
    if (index_after(name, "js")) found = true;
  });
  return found;
}

}  // namespace orv::linux_host
