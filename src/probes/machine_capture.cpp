#include "probes/machine_capture.h"

#include "base/pc.h"
#include "probes/cpu_class.h"
#include "probes/machine_facts.h"
#include "probes/service_probes.h"

namespace orv {

namespace {

Cpu cpu_of_class(std::int16_t cpu_class) {
  switch (cpu_class < 0 ? -cpu_class : cpu_class) {
    case pc::CPU_8086:
      return Cpu::i8086;
    case pc::CPU_80186:
      return Cpu::i80186;
    case pc::CPU_80286:
      return Cpu::i80286;
    default:
      return Cpu::i80386;
  }
}

DosVersion version_of(std::int16_t probed) {
  return {static_cast<std::uint8_t>(probed / 100), static_cast<std::uint8_t>(probed % 100)};
}

}  // namespace

Machine capture_machine() {
  Machine machine;
  machine.model_byte = static_cast<std::uint8_t>(read_model_byte());
  machine.equipment_low = static_cast<std::uint8_t>(read_equipment_low());
  machine.equipment_high = static_cast<std::uint8_t>(read_equipment_high());
  machine.base_memory_kb = read_base_memory_kb();
  machine.hard_disk_count = static_cast<std::uint8_t>(read_hard_disk_count());
  machine.ega_info = static_cast<std::uint8_t>(read_ega_info());
  machine.adapter = platform::video_adapter();
  machine.start_mode = static_cast<std::uint8_t>(read_video_mode());
  // No BIOS answer tells the monitor: the one the adapter comes with.
  machine.monitor = default_monitor(machine.adapter);
  machine.dos_version = version_of(probe_dos_version());
  machine.extended_memory_kb = probe_extended_memory();
  const std::int16_t cpu_class = probe_cpu_class();
  machine.cpu = cpu_of_class(cpu_class);
  machine.protected_mode = cpu_class < 0;
  machine.disk = probe_disk_space(Text{});
  machine.date = platform::dos_get_date();
  return machine;
}

}  // namespace orv
