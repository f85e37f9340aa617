#pragma once

#include <cstdint>

#include "console/single.h"

namespace orv {

// Where the report finds the machine's bytes: the BIOS data area through segment 0, the
// model byte at the top of the system ROM through segment 0xF000.
inline constexpr std::uint16_t BIOS_DATA_SEGMENT = 0x0000;
inline constexpr std::uint16_t ROM_SEGMENT = 0xF000;
inline constexpr std::uint16_t EQUIPMENT_LOW_OFFSET = 0x0410;
inline constexpr std::uint16_t EQUIPMENT_HIGH_OFFSET = 0x0411;
inline constexpr std::uint16_t MEMORY_SIZE_LOW_OFFSET = 0x0413;
inline constexpr std::uint16_t MEMORY_SIZE_HIGH_OFFSET = 0x0414;
inline constexpr std::uint16_t VIDEO_MODE_OFFSET = 0x0449;
inline constexpr std::uint16_t HARD_DISK_COUNT_OFFSET = 0x0475;
inline constexpr std::uint16_t EGA_INFO_OFFSET = 0x0487;
inline constexpr std::uint16_t MODEL_BYTE_OFFSET = 0xFFFE;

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
