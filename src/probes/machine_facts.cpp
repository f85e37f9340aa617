#include "probes/machine_facts.h"

#include "base/pc.h"
#include "console/rounding.h"
#include "platform/platform.h"

namespace orv {

namespace {

std::uint16_t peek_bios_data(std::uint16_t address) {
  return peek_byte(pc::LOW_MEMORY_SEGMENT, address);
}

// (byte AND the field's mask) as a single, divided by the value of the field's lowest bit.
Single count_in_bits(std::uint16_t byte, pc::BitField field) {
  return single_from_count(byte & field.mask) /
         single_from_integer(static_cast<std::int16_t>(field.unit()));
}

}  // namespace

std::uint16_t peek_byte(std::uint16_t segment, std::uint16_t offset) {
  return platform::peek_byte(segment, offset);
}

std::uint16_t read_equipment_low() {
  return peek_bios_data(pc::EQUIPMENT_LOW);
}
std::uint16_t read_equipment_high() {
  return peek_bios_data(pc::EQUIPMENT_HIGH);
}
std::uint16_t read_video_mode() {
  return peek_bios_data(pc::VIDEO_MODE);
}
std::uint16_t read_hard_disk_count() {
  return peek_bios_data(pc::HARD_DISK_COUNT);
}
std::uint16_t read_ega_info() {
  return peek_bios_data(pc::EGA_INFO);
}
std::uint16_t read_model_byte() {
  return peek_byte(pc::ROM_SEGMENT, pc::MODEL_BYTE_OFFSET);
}

std::uint16_t read_base_memory_kb() {
  const std::uint16_t low = peek_bios_data(pc::MEMORY_SIZE_KB);
  const std::uint16_t high = peek_bios_data(pc::MEMORY_SIZE_KB + 1);
  return static_cast<std::uint16_t>((high << 8) + low);
}

Single single_from_count(std::uint16_t count) {
  return single_from_long(count);
}

bool display_is_monochrome(std::uint16_t equipment_low) {
  // Held as a single and masked through a long, as the report keeps its other facts.
  constexpr std::int16_t monochrome = pc::START_DISPLAY.encode(pc::MONOCHROME_START_DISPLAY);
  const Single masked = single_and(single_from_count(equipment_low), pc::START_DISPLAY.mask);
  return masked == single_from_integer(monochrome);
}

bool ega_present(std::uint16_t ega_info) {
  return ega_info != 0;
}

Single memory_bytes(std::uint16_t base_memory_kb) {
  return single_from_integer(1024) * single_from_count(base_memory_kb);
}

std::int16_t diskette_drive_count(std::uint16_t equipment_low) {
  const auto byte = static_cast<std::int16_t>(equipment_low);
  const int drives_less_one = byte / pc::DISKETTE_DRIVES_LESS_ONE.unit();
  return static_cast<std::int16_t>((drives_less_one + 1) * (byte & pc::DISKETTES_FITTED.mask));
}

Single printer_port_count(std::uint16_t equipment_high) {
  return count_in_bits(equipment_high, pc::PRINTER_PORTS);
}

Single serial_port_count(std::uint16_t equipment_high) {
  return count_in_bits(equipment_high, pc::SERIAL_PORTS);
}

Single game_port_count(std::uint16_t equipment_high) {
  return count_in_bits(equipment_high, pc::GAME_PORT);
}

}  // namespace orv
