#include "probes/service_probes.h"

#include "base/pc.h"
#include "platform/platform.h"
#include "probes/machine_facts.h"

namespace orv {

namespace {

constexpr std::uint8_t LOWER_CASE_A = 0x61;
constexpr std::uint8_t CASE_DISTANCE = 0x20;
constexpr std::uint8_t BEFORE_UPPER_CASE_A = 0x40;

Single cluster_bytes(const DiskFreeAnswer& space) {
  return single_from_count(space.bytes_per_sector) * single_from_count(space.sectors_per_cluster);
}

}  // namespace

std::int16_t probe_dos_version() {
  const DosVersion version = platform::dos_get_version();
  return static_cast<std::int16_t>(version.major * 100 + version.minor);
}

std::uint16_t probe_extended_memory() {
  if (read_model_byte() != pc::MODEL_AT) return 0;
  return platform::bios_get_extended_memory();
}

std::uint8_t drive_number(const Text& drive_text) {
  if (drive_text.empty()) return 0;
  auto code = static_cast<std::uint8_t>(drive_text[0]);
  if (code >= LOWER_CASE_A) code = static_cast<std::uint8_t>(code - CASE_DISTANCE);
  return static_cast<std::uint8_t>(code - BEFORE_UPPER_CASE_A);
}

DiskFreeAnswer probe_disk_space(const Text& drive_text) {
  return platform::dos_get_disk_free_space(drive_number(drive_text));
}

Single disk_free_bytes(const DiskFreeAnswer& space) {
  return cluster_bytes(space) * single_from_count(space.free_clusters);
}

Single disk_total_bytes(const DiskFreeAnswer& space) {
  return cluster_bytes(space) * single_from_count(space.total_clusters);
}

}  // namespace orv
