#include "probes/machine_facts.h"

#include "base/pc.h"
#include "console/rounding.h"
#include "platform/platform.h"

ORV_BEGIN

static unsigned peek_bios_data(unsigned address) {
  return peek_byte(PC_LOW_MEMORY_SEGMENT, address);
}

/* (byte AND the field's mask) as a single, divided by the value of the field's lowest bit. */
static Single count_in_bits(unsigned byte, unsigned mask) {
  return single_divide(single_from_count(byte & mask),
                       single_from_integer((int)bit_field_unit(mask)));
}

unsigned peek_byte(unsigned segment, unsigned offset) {
  return platform_peek_byte(segment, offset);
}

unsigned read_equipment_low(void) {
  return peek_bios_data(PC_EQUIPMENT_LOW);
}
unsigned read_equipment_high(void) {
  return peek_bios_data(PC_EQUIPMENT_HIGH);
}
unsigned read_video_mode(void) {
  return peek_bios_data(PC_VIDEO_MODE);
}
unsigned read_hard_disk_count(void) {
  return peek_bios_data(PC_HARD_DISK_COUNT);
}
unsigned read_ega_info(void) {
  return peek_bios_data(PC_EGA_INFO);
}
unsigned read_model_byte(void) {
  return peek_byte(PC_ROM_SEGMENT, PC_MODEL_BYTE_OFFSET);
}

unsigned read_base_memory_kb(void) {
  const unsigned low = peek_bios_data(PC_MEMORY_SIZE_KB);
  const unsigned high = peek_bios_data(PC_MEMORY_SIZE_KB + 1u);
  return (high << 8) + low;
}

Single single_from_count(unsigned count) {
  return single_from_long((orv_i32)count);
}

orv_bool display_is_monochrome(unsigned equipment_low) {
  /* Held as a single and masked through a long, as the report keeps its other facts. */
  const unsigned monochrome =
      bit_field_encode(PC_START_DISPLAY, (unsigned)PC_MONOCHROME_START_DISPLAY);
  const Single masked = single_and(single_from_count(equipment_low), (orv_i32)PC_START_DISPLAY);
  return single_equal(masked, single_from_integer((int)monochrome));
}

orv_bool ega_present(unsigned ega_info) {
  return ega_info != 0;
}

Single memory_bytes(unsigned base_memory_kb) {
  return single_multiply(single_from_integer(1024), single_from_count(base_memory_kb));
}

/* The byte's top two bits are the drives less one; the whole byte is divided, as the
   report does, which for a byte leaves just them. */
int diskette_drive_count(unsigned equipment_low) {
  const unsigned drives_less_one = equipment_low / bit_field_unit(PC_DISKETTE_DRIVES_LESS_ONE);
  return (int)((drives_less_one + 1) * (equipment_low & PC_DISKETTES_FITTED));
}

Single printer_port_count(unsigned equipment_high) {
  return count_in_bits(equipment_high, PC_PRINTER_PORTS);
}

Single serial_port_count(unsigned equipment_high) {
  return count_in_bits(equipment_high, PC_SERIAL_PORTS);
}

Single game_port_count(unsigned equipment_high) {
  return count_in_bits(equipment_high, PC_GAME_PORT);
}

ORV_END
