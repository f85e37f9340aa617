#ifndef ORV_PROBES_MACHINE_FACTS_H
#define ORV_PROBES_MACHINE_FACTS_H

#include "base/single.h"

ORV_BEGIN

/* The byte at segment:offset, 0 to 255. Every call reads the machine afresh. */
unsigned peek_byte(unsigned segment, unsigned offset);

/* One fresh read each; the memory size word is read as two bytes, low byte first. */
unsigned read_equipment_low(void);
unsigned read_equipment_high(void);
unsigned read_base_memory_kb(void);
unsigned read_video_mode(void);
unsigned read_hard_disk_count(void);
unsigned read_ega_info(void);
unsigned read_model_byte(void);

/* Values the report derives from the facts. */
orv_bool display_is_monochrome(unsigned equipment_low);
orv_bool ega_present(unsigned ega_info);
Single memory_bytes(unsigned base_memory_kb);
int diskette_drive_count(unsigned equipment_low);
Single printer_port_count(unsigned equipment_high);
Single serial_port_count(unsigned equipment_high);
Single game_port_count(unsigned equipment_high);

/* An unsigned count 0 to 65535 as a single, exactly. */
Single single_from_count(unsigned count);

ORV_END

#endif
