#include "probes/machine_capture.h"

#include "platform/platform.h"
#include "probes/cpu_class.h"
#include "probes/machine_facts.h"
#include "probes/service_probes.h"

ORV_BEGIN

static Cpu cpu_of_class(int cpu_class) {
  switch (cpu_class < 0 ? -cpu_class : cpu_class) {
    case PC_CPU_8086:
      return CPU_8086;
    case PC_CPU_80186:
      return CPU_80186;
    case PC_CPU_80286:
      return CPU_80286;
    default:
      return CPU_80386;
  }
}

/* The probe's major * 100 + minor, never negative. */
static DosVersion version_of(int probed) {
  DosVersion version;
  version.major = (orv_u8)(probed / 100);
  version.minor = (orv_u8)(probed % 100);
  return version;
}

Machine capture_machine(void) {
  Machine machine;
  Text current_drive;
  DosDate today;
  int cpu_class;
  machine.model_byte = (orv_u8)read_model_byte();
  machine.equipment_low = (orv_u8)read_equipment_low();
  machine.equipment_high = (orv_u8)read_equipment_high();
  machine.base_memory_kb = (orv_u16)read_base_memory_kb();
  machine.hard_disk_count = (orv_u8)read_hard_disk_count();
  machine.ega_info = (orv_u8)read_ega_info();
  machine.adapter = video_adapter();
  machine.start_mode = (orv_u8)read_video_mode();
  /* No BIOS answer tells the monitor: the one the adapter comes with. */
  machine.monitor = default_monitor(machine.adapter);
  machine.dos_version = version_of(probe_dos_version());
  machine.extended_memory_kb = (orv_u16)probe_extended_memory();
  cpu_class = probe_cpu_class();
  machine.cpu = cpu_of_class(cpu_class);
  machine.protected_mode = cpu_class < 0;
  current_drive = text_of("");
  machine.disk = probe_disk_space(&current_drive);
  today = dos_get_date();
  machine.date = today.date;
  return machine;
}

ORV_END
