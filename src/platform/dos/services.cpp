#include "platform/dos/interrupt.h"
#include "platform/platform.h"

namespace orv::platform {

using dos::dos_call;
using dos::high_byte;
using dos::low_byte;
using dos::Registers;
using dos::word_of;

DosDate dos_get_date() {
  Registers r;
  r.ax = 0x2A00;
  r = dos_call(r);
  return DosDate{{r.cx, high_byte(r.dx), low_byte(r.dx)}, low_byte(r.ax)};
}

std::uint8_t dos_set_date(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
  Registers r;
  r.ax = 0x2B00;
  r.cx = year;
  r.dx = word_of(month, day);
  return low_byte(dos_call(r).ax);
}

DosVersion dos_get_version() {
  Registers r;
  r.ax = 0x3000;
  r = dos_call(r);
  return DosVersion{low_byte(r.ax), high_byte(r.ax)};
}

DiskFreeAnswer dos_get_disk_free_space(std::uint8_t drive) {
  Registers r;
  r.ax = 0x3600;
  r.dx = drive;
  r = dos_call(r);
  return DiskFreeAnswer{.bytes_per_sector = r.cx,
                        .sectors_per_cluster = r.ax,
                        .free_clusters = r.bx,
                        .total_clusters = r.dx};
}

std::uint16_t bios_get_extended_memory() {
  Registers r;
  r.ax = 0x8800;
  r = dos::interrupt<0x15>(r);
  // Some BIOSes return from this service with interrupts still disabled.
  asm volatile("sti");
  return r.ax;
}

}  // namespace orv::platform
