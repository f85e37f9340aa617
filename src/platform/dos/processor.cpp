// The processor tests, each the real instruction sequence on the running processor.

#include "platform/platform.h"

namespace orv::platform {

bool cpu_pushed_sp_differs() {
  bool differs;
  asm volatile(
      "pushw %%sp\n\t"
      "popw %%ax\n\t"
      "cmpw %%sp, %%ax"
      : "=@ccne"(differs)
      :
      : "ax");
  return differs;
}

bool cpu_shift_by_32_sets_zero() {
  bool zero;
  asm volatile(
      "movw $0x00BA, %%ax\n\t"
      "movb $32, %%cl\n\t"
      "cmpw %%ax, %%cx\n\t"  // unequal: the zero flag is clear before the shift
      "shlw %%cl, %%ax"
      : "=@ccz"(zero)
      :
      : "ax", "cx");
  return zero;
}

std::uint8_t cpu_sgdt_sixth_byte() {
  std::uint8_t area[6] = {};
  asm volatile("sgdtw %0" : "=m"(area));
  return area[5];
}

std::uint16_t cpu_machine_status_word() {
  std::uint16_t word;
  asm volatile("smsw %0" : "=r"(word));
  return word;
}

}  // namespace orv::platform
