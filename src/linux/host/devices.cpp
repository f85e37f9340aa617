#include "linux/host/devices.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include "linux/host/files.h"

namespace orv::linux_host {

namespace {

bool has_virtual_name(std::string_view name) {
  constexpr std::string_view VIRTUAL_NAMES[] = {"loop", "ram", "zram", "dm-", "md", "nbd"};
  for (const std::string_view prefix : VIRTUAL_NAMES) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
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
    // A name that says the device is virtual needs no look at where the entry points.
    HostPath entry = directory;
    const FileText target =
        has_virtual_name(name) ? FileText{} : read_link_target(entry.append(name));
    if (is_hard_disk(name, target.view())) ++devices.hard_disks;
  });
  return devices;
}

// The kernel numbers its serial ports from ttyS0 up without a gap, so their types are read
// in order up to the first port that is not there, rather than listing every terminal.
int count_serial_ports(const char* root) {
  int ports = 0;
  for (unsigned index = 0;; ++index) {
    char digits[12];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, index);
    HostPath type_file(root, "/sys/class/tty/ttyS");
    type_file.append(std::string_view(digits, static_cast<std::size_t>(end.ptr - digits)))
        .append("/type");
    const std::optional<FileText> type = read_file_text(type_file);
    if (!type) return ports;
    const std::optional<std::uint64_t> uart = parse_number(type->view());
    if (uart && *uart != 0) ++ports;
  }
}

int count_printer_ports(const char* root) {
  // A parallel port shows as lpN with the printer driver and as parportN with ppdev; bit N
  // marks the port once. The kernel numbers parallel ports below 16.
  std::uint64_t parallel_ports = 0;
  const auto mark_port = [&](std::string_view name, std::string_view prefix) {
    const std::optional<unsigned> port = index_after(name, prefix);
    if (port && *port < 64) parallel_ports |= std::uint64_t{1} << *port;
  };
  for_each_entry(HostPath(root, "/sys/class/lp/"),
                 [&](std::string_view name) { mark_port(name, "lp"); });
  for_each_entry(HostPath(root, "/sys/class/ppdev/"),
                 [&](std::string_view name) { mark_port(name, "parport"); });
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
