#include "support/test_machine.h"

namespace orv::testing {

namespace {

[[noreturn]] void throw_fatal(std::uint8_t error_number, const Text& message) {
  throw FatalStop{error_number, std::string(message.view())};
}

}  // namespace

void install_test_machine(const Machine& machine) {
  simulated::install_machine(machine);
  simulated::set_fatal_handler(&throw_fatal);
}

Machine worked_example_machine() {
  Machine machine;
  machine.model_byte = 0xFC;
  machine.equipment_low = 0x01;   // one diskette drive, EGA-class display (bits 4-5 clear)
  machine.equipment_high = 0x44;  // one printer port, two serial ports, no game port
  machine.base_memory_kb = 640;
  machine.hard_disk_count = 1;
  machine.ega_info = 0x60;
  machine.adapter = Adapter::ega;
  machine.start_mode = 3;
  machine.dos_version = DosVersion{3, 30};
  machine.extended_memory_kb = 3072;
  machine.cpu = Cpu::i80286;
  machine.protected_mode = false;
  machine.disk = DiskFreeAnswer{.bytes_per_sector = 512,
                                .sectors_per_cluster = 4,
                                .free_clusters = 2867,
                                .total_clusters = 10405};
  machine.date = CalendarDate{1988, 9, 28};
  return machine;
}

}  // namespace orv::testing
