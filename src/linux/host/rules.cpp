#include "linux/host/rules.h"

#include <algorithm>

#include "base/pc.h"

namespace orv::linux_host {

namespace {

constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t MB = 1024 * KB;
constexpr std::uint64_t DOS_SECTOR_BYTES = 512;
constexpr std::uint64_t DOS_MAX_SECTORS_PER_CLUSTER = 64;
constexpr std::uint64_t DOS_MAX_CLUSTERS = 65535;

constexpr std::uint16_t CONVENTIONAL_MEMORY_KB = 640;
constexpr std::uint8_t VGA_INFO = 0x60;  // what a VGA BIOS keeps at 0x487: 256 KB fitted

// How many digits start the text, and their value capped at limit.
struct LeadingNumber {
  std::size_t digits = 0;
  unsigned value = 0;
};

LeadingNumber leading_number(std::string_view text, unsigned limit) {
  LeadingNumber number;
  while (number.digits < text.size() && text[number.digits] >= '0' && text[number.digits] <= '9') {
    const unsigned digit = static_cast<unsigned>(text[number.digits] - '0');
    number.value = std::min(limit, number.value * 10 + digit);
    ++number.digits;
  }
  return number;
}

std::uint8_t equipment_low(const HostReadings& readings, bool monochrome_terminal) {
  int bits = monochrome_terminal ? pc::START_DISPLAY.encode(pc::MONOCHROME_START_DISPLAY) : 0;
  if (readings.floppy_drives > 0) {
    bits |= pc::DISKETTES_FITTED.encode(1) |
            pc::DISKETTE_DRIVES_LESS_ONE.encode(readings.floppy_drives - 1);
  }
  return static_cast<std::uint8_t>(bits);
}

std::uint8_t equipment_high(const HostReadings& readings) {
  return static_cast<std::uint8_t>(pc::SERIAL_PORTS.encode(readings.serial_ports) |
                                   pc::GAME_PORT.encode(readings.joystick ? 1 : 0) |
                                   pc::PRINTER_PORTS.encode(readings.printer_ports));
}

std::uint16_t conventional_memory_kb(const std::optional<std::uint64_t>& low_memory_end) {
  if (!low_memory_end) return CONVENTIONAL_MEMORY_KB;
  return static_cast<std::uint16_t>(
      std::min<std::uint64_t>(*low_memory_end / KB, CONVENTIONAL_MEMORY_KB));
}

}  // namespace

DiskFreeAnswer dos_disk_space(const FileSystemSize& size) {
  const std::uint64_t sectors = size.total_bytes / DOS_SECTOR_BYTES;
  std::uint64_t sectors_per_cluster = 1;
  while (sectors_per_cluster < DOS_MAX_SECTORS_PER_CLUSTER &&
         sectors / sectors_per_cluster > DOS_MAX_CLUSTERS) {
    sectors_per_cluster *= 2;
  }
  const std::uint64_t cluster_bytes = DOS_SECTOR_BYTES * sectors_per_cluster;
  const std::uint64_t total_clusters = std::min(size.total_bytes / cluster_bytes, DOS_MAX_CLUSTERS);
  const std::uint64_t free_clusters = std::min(size.free_bytes / cluster_bytes, total_clusters);
  return DiskFreeAnswer{.bytes_per_sector = static_cast<std::uint16_t>(DOS_SECTOR_BYTES),
                        .sectors_per_cluster = static_cast<std::uint16_t>(sectors_per_cluster),
                        .free_clusters = static_cast<std::uint16_t>(free_clusters),
                        .total_clusters = static_cast<std::uint16_t>(total_clusters)};
}

std::uint16_t extended_memory_kb(std::uint64_t memory_below_4g) {
  if (memory_below_4g > 64 * MB) return EXTENDED_MEMORY_ABOVE_64MB;
  if (memory_below_4g <= MB) return 0;
  return static_cast<std::uint16_t>((memory_below_4g - MB) / KB);
}

DosVersion dos_version_of(std::string_view kernel_release) {
  const LeadingNumber major = leading_number(kernel_release, 255);
  if (major.digits == 0) return DosVersion{};
  DosVersion version{static_cast<std::uint8_t>(major.value), 0};
  if (major.digits < kernel_release.size() && kernel_release[major.digits] == '.') {
    version.minor = static_cast<std::uint8_t>(
        leading_number(kernel_release.substr(major.digits + 1), 99).value);
  }
  return version;
}

Machine machine_of(const HostReadings& readings, bool monochrome_terminal) {
  Machine machine;
  machine.model_byte = readings.rom_model_byte.value_or(pc::MODEL_AT);
  machine.equipment_low = equipment_low(readings, monochrome_terminal);
  machine.equipment_high = equipment_high(readings);
  machine.base_memory_kb = conventional_memory_kb(readings.low_memory_end);
  machine.hard_disk_count = static_cast<std::uint8_t>(std::min(readings.hard_disks, 255));
  machine.ega_info = monochrome_terminal ? 0 : VGA_INFO;
  machine.adapter = monochrome_terminal ? Adapter::mda : Adapter::vga;
  machine.start_mode = monochrome_terminal ? pc::MONOCHROME_TEXT_MODE : pc::COLOUR_TEXT_80_MODE;
  machine.dos_version = dos_version_of(readings.kernel_release.view());
  // Every host this program runs on has more than 64 MB when its memory cannot be read.
  machine.extended_memory_kb = readings.memory_below_4g
                                   ? extended_memory_kb(*readings.memory_below_4g)
                                   : EXTENDED_MEMORY_ABOVE_64MB;
  // A user-space process runs with protection enabled on a 386 or later, on any architecture.
  machine.cpu = Cpu::i80386;
  machine.protected_mode = true;
  machine.disk =
      readings.current_directory ? dos_disk_space(*readings.current_directory) : DiskFreeAnswer{};
  machine.date = linux_host::clock_date_of(readings.date);
  return machine;
}

}  // namespace orv::linux_host
