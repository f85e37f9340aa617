#include "probes/machine_facts.h"

#include "platform/platform.h"

namespace orv {

namespace {

constexpr std::uint16_t MONOCHROME_BITS = 0x30;
constexpr std::uint16_t DISKETTE_PRESENT_BIT = 0x01;
constexpr std::int16_t DISKETTE_COUNT_UNIT = 64;  // bits 6-7 hold the count minus one
constexpr std::uint16_t PRINTER_BITS = 0xC0;
constexpr std::uint16_t SERIAL_BITS = 0x0E;
constexpr std::uint16_t GAME_PORT_BIT = 0x10;

std::uint16_t peek_bios_data(std::uint16_t offset) {
  return peek_byte(BIOS_DATA_SEGMENT, offset);
}

// (byte AND mask) as a single, divided by the value of the field's lowest bit.
Single count_in_bits(std::uint16_t byte, std::uint16_t mask, std::int16_t unit) {
  return single_from_count(byte & mask) / single_from_integer(unit);
}

}  // namespace

std::uint16_t peek_byte(std::uint16_t segment, std::uint16_t offset) {
  return platform::peek_byte(segment, offset);
}

std::uint16_t read_equipment_low() {
  return peek_bios_data(EQUIPMENT_LOW_OFFSET);
}
std::uint16_t read_equipment_high() {
  return peek_bios_data(EQUIPMENT_HIGH_OFFSET);
}
std::uint16_t read_video_mode() {
  return peek_bios_data(VIDEO_MODE_OFFSET);
}
std::uint16_t read_hard_disk_count() {
  return peek_bios_data(HARD_DISK_COUNT_OFFSET);
}
std::uint16_t read_ega_info() {
  return peek_bios_data(EGA_INFO_OFFSET);
}
std::uint16_t read_model_byte() {
  return peek_byte(ROM_SEGMENT, MODEL_BYTE_OFFSET);
}

std::uint16_t read_base_memory_kb() {
  const std::uint16_t low = peek_bios_data(MEMORY_SIZE_LOW_OFFSET);
  const std::uint16_t high = peek_bios_data(MEMORY_SIZE_HIGH_OFFSET);
  return static_cast<std::uint16_t>((high << 8) + low);
}

Single single_from_count(std::uint16_t count) {
  return single_from_long(count);
}

bool display_is_monochrome(std::uint16_t equipment_low) {
  // Held as a single and masked through a long, as the report keeps its other facts.
  const Single masked = single_and(single_from_count(equipment_low), MONOCHROME_BITS);
  return masked == single_from_integer(MONOCHROME_BITS);
}

bool ega_present(std::uint16_t ega_info) {
  return ega_info != 0;
}

Single memory_bytes(std::uint16_t base_memory_kb) {
  return single_from_integer(1024) * single_from_count(base_memory_kb);
}

std::int16_t diskette_drive_count(std::uint16_t equipment_low) {
  const auto byte = static_cast<std::int16_t>(equipment_low);
  return static_cast<std::int16_t>((byte / DISKETTE_COUNT_UNIT + 1) *
                                   (byte & DISKETTE_PRESENT_BIT));
}

Single printer_port_count(std::uint16_t equipment_high) {
  return count_in_bits(equipment_high, PRINTER_BITS, 64);
}

Single serial_port_count(std::uint16_t equipment_high) {
  return count_in_bits(equipment_high, SERIAL_BITS, 2);
}

Single game_port_count(std::uint16_t equipment_high) {
  return count_in_bits(equipment_high, GAME_PORT_BIT, 16);
}

}  // namespace orv
