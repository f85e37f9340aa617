#include "run_program.h"

#include <cstdint>

#include "platform/dos/interrupt.h"

namespace orv::dos {

namespace {

struct [[gnu::packed]] FarPointer {
  std::uint16_t offset;
  std::uint16_t segment;
};

struct [[gnu::packed]] ExecBlock {
  std::uint16_t environment;  // 0: a copy of this program's
  FarPointer command_tail;
  FarPointer first_fcb;
  FarPointer second_fcb;
};

std::uint16_t address_of(const void* pointer) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// DOS 2 returns from EXEC with every register but CS:IP lost, so the stack pointer is kept
// where CS can find it and all segments are set again from CS.
std::uint16_t kept_stack_pointer;

}  // namespace

int run_program(const char* path, const char* command_tail) {
  const std::uint16_t segment = program_segment();
  ExecBlock block{0, {address_of(command_tail), segment}, {0x5C, segment}, {0x6C, segment}};
  std::uint16_t ax = 0x4B00;
  std::uint16_t bx = address_of(&block);
  std::uint16_t dx = address_of(path);
  bool failed;
  asm volatile(
      "pushl %%ebp\n\t"
      "movw %%sp, %%cs:%[kept]\n\t"
      "int $0x21\n\t"
      "movw %%cs, %%bp\n\t"
      "cli\n\t"
      "movw %%bp, %%ss\n\t"
      "movw %%cs:%[kept], %%sp\n\t"
      "sti\n\t"
      "movw %%bp, %%ds\n\t"
      "movw %%bp, %%es\n\t"
      "popl %%ebp"
      : "=@ccc"(failed), "+a"(ax), "+b"(bx), "+d"(dx), [kept] "+m"(kept_stack_pointer)
      :
      : "ecx", "esi", "edi", "memory");
  if (failed) return -1;
  Registers r;
  r.ax = 0x4D00;
  return low_byte(dos_call(r).ax);
}

}  // namespace orv::dos
