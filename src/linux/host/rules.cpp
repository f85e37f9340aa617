#include "linux/host/rules.h"

#include <algorithm>

#include "base/pc.h"
#include "front/host/bios_answers.h"
#include "front/host/local_date.h"

namespace orv::linux_host {

namespace {

constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t MB = 1024 * KB;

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

std::uint16_t conventional_memory_kb(const std::optional<std::uint64_t>& low_memory_end) {
  if (!low_memory_end) return host::CONVENTIONAL_MEMORY_KB;
  return static_cast<std::uint16_t>(
      std::min<std::uint64_t>(*low_memory_end / KB, host::CONVENTIONAL_MEMORY_KB));
}

}  // namespace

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

Machine machine_of(const HostReadings& readings) {
  Machine machine = default_machine();
  machine.model_byte = readings.rom_model_byte.value_or(PC_MODEL_AT);
  machine.equipment_low = host::equipment_low(readings.floppy_drives);
  machine.equipment_high =
      host::equipment_high(readings.serial_ports, readings.printer_ports, readings.joystick);
  machine.base_memory_kb = conventional_memory_kb(readings.low_memory_end);
  machine.hard_disk_count = static_cast<std::uint8_t>(std::min(readings.hard_disks, 255));
  machine.ega_info = host::VGA_INFO;
  machine.adapter = ADAPTER_VGA;
  machine.start_mode = PC_COLOUR_TEXT_80_MODE;
  machine.dos_version = dos_version_of(readings.kernel_release.view());
  // Every host this program runs on has more than 64 MB when its memory cannot be read.
  machine.extended_memory_kb = readings.memory_below_4g
                                   ? host::extended_memory_kb(*readings.memory_below_4g)
                                   : host::EXTENDED_MEMORY_ABOVE_64MB;
  // A user-space process runs with protection enabled on a 386 or later, on any architecture.
  machine.cpu = CPU_80386;
  machine.protected_mode = true;
  machine.disk = readings.current_directory ? host::dos_disk_space(*readings.current_directory)
                                            : no_such_drive();
  machine.date = host::clock_date_of(readings.date);
  return machine;
}

}  // namespace orv::linux_host
