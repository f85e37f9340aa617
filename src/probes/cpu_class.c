#include "probes/cpu_class.h"

#include "base/pc.h"
#include "platform/platform.h"

ORV_BEGIN

#define SGDT_BASE_TOP_ON_80286 0xFFu
#define PROTECTION_ENABLE 0x0001u

int probe_cpu_class(void) {
  int code;
  if (cpu_pushed_sp_differs()) return cpu_shift_by_32_sets_zero() ? PC_CPU_8086 : PC_CPU_80186;
  code = cpu_sgdt_sixth_byte() == SGDT_BASE_TOP_ON_80286 ? PC_CPU_80286 : PC_CPU_80386;
  if ((cpu_machine_status_word() & PROTECTION_ENABLE) != 0) code = -code;
  return code;
}

ORV_END
