#include "front/host/bios_answers.h"

#include <algorithm>

#include "base/pc.h"

namespace orv::host {

namespace {

constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t MB = 1024 * KB;
constexpr std::uint64_t DOS_SECTOR_BYTES = 512;
constexpr std::uint64_t DOS_MAX_SECTORS_PER_CLUSTER = 64;
constexpr std::uint64_t DOS_MAX_CLUSTERS = 65535;

}  // namespace

DiskFreeAnswer dos_disk_space(const DriveSize& size) {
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

std::uint8_t equipment_low(int diskette_drives) {
  unsigned bits = 0;  // the start display bits: a colour or EGA-class display
  if (diskette_drives > 0) {
    bits |=
        bit_field_encode(PC_DISKETTES_FITTED, 1) |
        bit_field_encode(PC_DISKETTE_DRIVES_LESS_ONE, static_cast<unsigned>(diskette_drives - 1));
  }
  return static_cast<std::uint8_t>(bits);
}

std::uint8_t equipment_high(int serial_ports, int printer_ports, bool game_port) {
  return static_cast<std::uint8_t>(
      bit_field_encode(PC_SERIAL_PORTS, static_cast<unsigned>(serial_ports)) |
      bit_field_encode(PC_GAME_PORT, game_port ? 1 : 0) |
      bit_field_encode(PC_PRINTER_PORTS, static_cast<unsigned>(printer_ports)));
}

}  // namespace orv::host
