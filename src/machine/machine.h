#ifndef ORV_MACHINE_MACHINE_H
#define ORV_MACHINE_MACHINE_H

#include "base/pc.h"
#include "machine/answers.h"
#include "machine/monitor.h"

ORV_BEGIN

typedef enum Cpu { CPU_8086, CPU_8088, CPU_80186, CPU_80188, CPU_80286, CPU_80386, CPU_80486 } Cpu;

/* The 8086, 8088, 80186 and 80188: no protected mode, no SGDT or SMSW. */
orv_bool is_8086_generation(Cpu cpu);

/* A PC as the report sees it: the bytes of its BIOS data area and ROM, its display
   hardware, what its DOS and BIOS services answer, its processor and its clock. */
typedef struct Machine {
  orv_u8 model_byte;
  orv_u8 equipment_low;
  orv_u8 equipment_high;
  orv_u16 base_memory_kb;
  orv_u8 hard_disk_count;
  orv_u8 ega_info;
  Adapter adapter;
  orv_u8 start_mode;
  MonitorKind monitor; /* how its screen looks, never what it reports */
  DosVersion dos_version;
  orv_u16 extended_memory_kb;
  Cpu cpu;
  orv_bool protected_mode;
  DiskFreeAnswer disk; /* the default drive */
  CalendarDate date;
} Machine;

/* An AT with 640 KB, an EGA in 80-column colour text, a 386 in real mode, no drives, no
   ports, DOS 0.00, no such default drive, 1 January 1980: where a description starts. */
Machine default_machine(void);

ORV_END

#ifdef __cplusplus
namespace orv {
inline bool operator==(const Machine& a, const Machine& b) {
  return a.model_byte == b.model_byte && a.equipment_low == b.equipment_low &&
         a.equipment_high == b.equipment_high && a.base_memory_kb == b.base_memory_kb &&
         a.hard_disk_count == b.hard_disk_count && a.ega_info == b.ega_info &&
         a.adapter == b.adapter && a.start_mode == b.start_mode && a.monitor == b.monitor &&
         a.dos_version == b.dos_version && a.extended_memory_kb == b.extended_memory_kb &&
         a.cpu == b.cpu && a.protected_mode == b.protected_mode && a.disk == b.disk &&
         a.date == b.date;
}
}  // namespace orv
#endif

#endif
