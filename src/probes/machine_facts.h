#pragma once

#include <cstdint>

#include "base/single.h"

namespace orv {

// The byte at segment:offset, 0 to 255. Every call reads the machine afresh.
std::uint16_t peek_byte(std::uint16_t segment, std::uint16_t offset);

// One fresh read each; the memory size word is read as two bytes, low byte first.
std::uint16_t read_equipment_low();
std::uint16_t read_equipment_high();
std::uint16_t read_base_memory_kb();
std::uint16_t read_video_mode();
std::uint16_t read_hard_disk_count();
std::uint16_t read_ega_info();
std::uint16_t read_model_byte();

// Values the report derives from the facts.
bool display_is_monochrome(std::uint16_t equipment_low);
bool ega_present(std::uint16_t ega_info);
Single memory_bytes(std::uint16_t base_memory_kb);
std::int16_t diskette_drive_count(std::uint16_t equipment_low);
Single printer_port_count(std::uint16_t equipment_high);
Single serial_port_count(std::uint16_t equipment_high);
Single game_port_count(std::uint16_t equipment_high);

// An unsigned count 0 to 65535 as a single, exactly.
Single single_from_count(std::uint16_t count);

}  // namespace orv
