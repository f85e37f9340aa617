#include "probes/service_probes.h"

#include "base/pc.h"
#include "platform/platform.h"
#include "probes/machine_facts.h"

ORV_BEGIN

#define LOWER_CASE_A 0x61u
#define CASE_DISTANCE 0x20u
#define BEFORE_UPPER_CASE_A 0x40u

static Single cluster_bytes(const DiskFreeAnswer* space) {
  return single_multiply(single_from_count((unsigned)space->bytes_per_sector),
                         single_from_count((unsigned)space->sectors_per_cluster));
}

int probe_dos_version(void) {
  const DosVersion version = dos_get_version();
  return (int)version.major * 100 + (int)version.minor;
}

unsigned probe_extended_memory(void) {
  if (read_model_byte() != PC_MODEL_AT) return 0;
  return bios_get_extended_memory();
}

unsigned drive_number(const Text* drive_text) {
  unsigned code;
  if (drive_text->length == 0) return 0;
  code = (unsigned)(orv_u8)drive_text->chars[0];
  if (code >= LOWER_CASE_A) code -= CASE_DISTANCE;
  return (code - BEFORE_UPPER_CASE_A) & 0xFFu;
}

DiskFreeAnswer probe_disk_space(const Text* drive_text) {
  return dos_get_disk_free_space(drive_number(drive_text));
}

Single disk_free_bytes(const DiskFreeAnswer* space) {
  return single_multiply(cluster_bytes(space), single_from_count((unsigned)space->free_clusters));
}

Single disk_total_bytes(const DiskFreeAnswer* space) {
  return single_multiply(cluster_bytes(space), single_from_count((unsigned)space->total_clusters));
}

ORV_END
