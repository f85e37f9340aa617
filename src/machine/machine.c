/*
 * Supplies fixed facts about PCs and the machine a description starts from, returned by value
 * without shared state.
 */
#include "machine/machine.h"

ORV_BEGIN

orv_bool is_8086_generation(Cpu cpu) {
  return cpu == CPU_8086 || cpu == CPU_8088 || cpu == CPU_80186 || cpu == CPU_80188;
}

MonitorKind default_monitor(Adapter adapter) {
  return adapter == ADAPTER_MDA ? MONITOR_GREEN : MONITOR_COLOUR;
}

DiskFreeAnswer no_such_drive(void) {
  DiskFreeAnswer answer;
  answer.bytes_per_sector = 0;
  /* This value alone marks the missing drive; the zeros make two such answers compare equal. */
  answer.sectors_per_cluster = NO_SUCH_DRIVE;
  answer.free_clusters = 0;
  answer.total_clusters = 0;
  return answer;
}

Machine default_machine(void) {
  /* Nothing is initialised here, so a field added to Machine must also be set below. */
  Machine machine;
  machine.model_byte = PC_MODEL_AT;
  machine.equipment_low = 0;
  machine.equipment_high = 0;
  machine.base_memory_kb = 640;
  machine.hard_disk_count = 0;
  machine.ega_info = 0;
  machine.adapter = ADAPTER_EGA;
  machine.start_mode = PC_COLOUR_TEXT_80_MODE;
  /* Agrees with default_monitor for the EGA; changing the adapter later leaves it as it is. */
  machine.monitor = MONITOR_COLOUR;
  machine.dos_version.major = 0;
  machine.dos_version.minor = 0;
  machine.extended_memory_kb = 0;
  machine.cpu = CPU_80386;
  machine.protected_mode = false;
  machine.disk = no_such_drive();
  machine.date = first_dos_date();
  return machine;
}

ORV_END
