#include "platform/dos/interrupt.h"
#include "platform/platform.h"

DosDate dos_get_date(void) {
  Registers r;
  DosDate answer;
  registers_for(&r, 0x2A00u);
  dos_call(&r);
  answer.date.year = r.cx;
  answer.date.month = (orv_u8)DOS_HIGH_BYTE(r.dx);
  answer.date.day = (orv_u8)DOS_LOW_BYTE(r.dx);
  answer.weekday = (orv_u8)DOS_LOW_BYTE(r.ax);
  return answer;
}

unsigned dos_set_date(unsigned year, unsigned month, unsigned day) {
  Registers r;
  registers_for(&r, 0x2B00u);
  r.cx = year;
  r.dx = DOS_WORD(month & 0xFFu, day & 0xFFu);
  dos_call(&r);
  return DOS_LOW_BYTE(r.ax);
}

DosVersion dos_get_version(void) {
  Registers r;
  DosVersion version;
  registers_for(&r, 0x3000u);
  dos_call(&r);
  version.major = (orv_u8)DOS_LOW_BYTE(r.ax);
  version.minor = (orv_u8)DOS_HIGH_BYTE(r.ax);
  return version;
}

DiskFreeAnswer dos_get_disk_free_space(unsigned drive) {
  Registers r;
  DiskFreeAnswer answer;
  registers_for(&r, 0x3600u);
  r.dx = drive & 0xFFu;
  dos_call(&r);
  answer.bytes_per_sector = r.cx;
  answer.sectors_per_cluster = r.ax;
  answer.free_clusters = r.bx;
  answer.total_clusters = r.dx;
  return answer;
}

unsigned bios_get_extended_memory(void) {
  Registers r;
  registers_for(&r, 0x8800u);
  bios_system(&r);
  return r.ax;
}
