#include "support/test_machine.h"

namespace orv::testing {

namespace {

[[noreturn]] void throw_fatal(std::uint8_t error_number, const Text& message) {
  throw FatalStop{error_number, std::string(text_view(message))};
}

}  // namespace

void install_test_machine(const Machine& machine) {
  simulated::install_machine(machine);
  simulated::set_fatal_handler(&throw_fatal);
}

Machine worked_example_machine() {
  return Machine{
      .model_byte = 0xFC,
      .equipment_low = 0x01,   // one diskette drive, EGA-class display (bits 4-5 clear)
      .equipment_high = 0x44,  // one printer port, two serial ports, no game port
      .base_memory_kb = 640,
      .hard_disk_count = 1,
      .ega_info = 0x60,
      .adapter = ADAPTER_EGA,
      .start_mode = 3,
      .monitor = MONITOR_COLOUR,
      .dos_version = {3, 30},
      .extended_memory_kb = 3072,
      .cpu = CPU_80286,
      .protected_mode = false,
      .disk = {.bytes_per_sector = 512,
               .sectors_per_cluster = 4,
               .free_clusters = 2867,
               .total_clusters = 10405},
      .date = {1988, 9, 28},
  };
}

}  // namespace orv::testing
