#pragma once

#include <cstdint>

#include "base/pc.h"
#include "machine/answers.h"
#include "machine/monitor.h"

namespace orv {

enum class Cpu : std::uint8_t { i8086, i8088, i80186, i80188, i80286, i80386, i80486 };

// The 8086, 8088, 80186 and 80188: no protected mode, no SGDT or SMSW.
constexpr bool is_8086_generation(Cpu cpu) {
  return cpu == Cpu::i8086 || cpu == Cpu::i8088 || cpu == Cpu::i80186 || cpu == Cpu::i80188;
}

// A PC as the report sees it: the bytes of its BIOS data area and ROM, its display
// hardware, what its DOS and BIOS services answer, its processor and its clock.
struct Machine {
  std::uint8_t model_byte = pc::MODEL_AT;
  std::uint8_t equipment_low = 0;
  std::uint8_t equipment_high = 0;
  std::uint16_t base_memory_kb = 640;
  std::uint8_t hard_disk_count = 0;
  std::uint8_t ega_info = 0;
  Adapter adapter = Adapter::ega;
  std::uint8_t start_mode = pc::COLOUR_TEXT_80_MODE;
  MonitorKind monitor = MonitorKind::colour;  // how its screen looks, never what it reports
  DosVersion dos_version = {};
  std::uint16_t extended_memory_kb = 0;
  Cpu cpu = Cpu::i80386;
  bool protected_mode = false;
  DiskFreeAnswer disk = {};  // the default drive
  CalendarDate date = {};
  friend bool operator==(const Machine&, const Machine&) = default;
};

}  // namespace orv
