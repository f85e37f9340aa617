#include "probes/cpu_class.h"

#include "base/pc.h"
#include "platform/platform.h"

namespace orv {

namespace {

constexpr std::uint8_t SGDT_BASE_TOP_ON_80286 = 0xFF;
constexpr std::uint16_t PROTECTION_ENABLE = 0x0001;

}  // namespace

std::int16_t probe_cpu_class() {
  if (platform::cpu_pushed_sp_differs()) {
    return platform::cpu_shift_by_32_sets_zero() ? pc::CPU_8086 : pc::CPU_80186;
  }
  std::int16_t code =
      platform::cpu_sgdt_sixth_byte() == SGDT_BASE_TOP_ON_80286 ? pc::CPU_80286 : pc::CPU_80386;
  if ((platform::cpu_machine_status_word() & PROTECTION_ENABLE) != 0) {
    code = static_cast<std::int16_t>(-code);
  }
  return code;
}

}  // namespace orv
