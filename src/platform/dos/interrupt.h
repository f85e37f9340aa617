#pragma once

#include <cstdint>

// Software interrupts into the BIOS and DOS, and bytes of real memory by segment and
// offset. Only the DOS platform and the test programs that run beside it use these.
namespace orv::dos {

struct Registers {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
  std::uint16_t si = 0;
  std::uint16_t di = 0;
  bool carry = false;
};

// Issues interrupt N with the given registers and answers what the service left in them.
// BP is saved around the call: some BIOSes destroy it in the scroll functions.
template <std::uint8_t N>
inline Registers interrupt(Registers r) {
  asm volatile("pushl %%ebp\n\tint %[number]\n\tpopl %%ebp"
               : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "+S"(r.si), "+D"(r.di),
                 "=@ccc"(r.carry)
               : [number] "i"(N)
               : "memory");
  return r;
}

inline Registers video_bios(Registers r) {
  return interrupt<0x10>(r);
}
inline Registers dos_call(Registers r) {
  return interrupt<0x21>(r);
}

// A 16-bit value from two 8-bit halves, and back.
constexpr std::uint16_t word_of(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint16_t>(high << 8 | low);
}
constexpr std::uint8_t high_byte(std::uint16_t word) {
  return static_cast<std::uint8_t>(word >> 8);
}
constexpr std::uint8_t low_byte(std::uint16_t word) {
  return static_cast<std::uint8_t>(word);
}

// FS is free in this program (the compiler never uses it), so it carries the far segment.
inline std::uint8_t far_peek(std::uint16_t segment, std::uint16_t offset) {
  std::uint8_t value;
  asm volatile("movw %[segment], %%fs\n\tmovb %%fs:(%[offset]), %[value]"
               : [value] "=q"(value)
               : [segment] "r"(segment), [offset] "r"(static_cast<std::uint32_t>(offset))
               : "memory");
  return value;
}

inline void far_poke(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  asm volatile(
      "movw %[segment], %%fs\n\tmovb %[value], %%fs:(%[offset])"
      :
      : [segment] "r"(segment), [offset] "r"(static_cast<std::uint32_t>(offset)), [value] "q"(value)
      : "memory");
}

inline std::uint16_t far_peek_word(std::uint16_t segment, std::uint16_t offset) {
  return word_of(far_peek(segment, static_cast<std::uint16_t>(offset + 1)),
                 far_peek(segment, offset));
}

// The segment of this program's own code, data and stack (a .COM has one for all).
inline std::uint16_t program_segment() {
  std::uint16_t segment;
  asm("movw %%cs, %0" : "=r"(segment));
  return segment;
}

}  // namespace orv::dos
