#pragma once

#include <cstdint>

// The PC's own encodings: where the BIOS keeps its bytes and what their bits mean, the ROM
// model bytes, the cursor shapes, and the processor classes the report tells apart. The
// report reads these facts; every platform (real-mode DOS, the simulated PC, the Linux host
// rules) writes or answers them in the same encoding. Freestanding, for the DOS build.
namespace orv::pc {

// ---- Where the bytes are ----------------------------------------------------------------

// The BIOS data area, addressed from segment 0 (so these are also absolute addresses).
inline constexpr std::uint16_t LOW_MEMORY_SEGMENT = 0x0000;
inline constexpr std::uint16_t EQUIPMENT_LOW = 0x0410;
inline constexpr std::uint16_t EQUIPMENT_HIGH = 0x0411;
inline constexpr std::uint16_t MEMORY_SIZE_KB = 0x0413;  // a word, low byte first
inline constexpr std::uint16_t VIDEO_MODE = 0x0449;
inline constexpr std::uint16_t SCREEN_COLUMNS = 0x044A;  // a word
inline constexpr std::uint16_t PAGE_START = 0x044E;      // a word: the active page's offset
inline constexpr std::uint16_t ACTIVE_PAGE = 0x0462;
inline constexpr std::uint16_t HARD_DISK_COUNT = 0x0475;
inline constexpr std::uint16_t LAST_ROW = 0x0484;  // rows minus one, kept by EGA and later
inline constexpr std::uint16_t EGA_INFO = 0x0487;

// The model byte at the top of the system ROM.
inline constexpr std::uint16_t ROM_SEGMENT = 0xF000;
inline constexpr std::uint16_t MODEL_BYTE_OFFSET = 0xFFFE;

constexpr std::uint32_t absolute_address(std::uint16_t segment, std::uint16_t offset) {
  return static_cast<std::uint32_t>(segment) * 16u + offset;
}

// ---- The equipment bytes ----------------------------------------------------------------

// A field of an equipment byte: the bits of mask, counted from its lowest bit.
struct BitField {
  std::uint8_t mask;

  constexpr int unit() const { return mask & -mask; }
  constexpr int decode(std::uint8_t byte) const { return (byte & mask) / unit(); }
  // The value in the field's place; a value too large for the field is capped at its top.
  constexpr std::uint8_t encode(int value) const {
    const int top = mask / unit();
    return static_cast<std::uint8_t>((value < top ? value : top) * unit());
  }
};

// The low byte, 0410h: whether any diskette drive is fitted, the display the machine
// started with (11 the monochrome adapter, otherwise a colour or EGA-class display), and
// the number of diskette drives minus one.
inline constexpr BitField DISKETTES_FITTED{0x01};
inline constexpr BitField START_DISPLAY{0x30};
inline constexpr BitField DISKETTE_DRIVES_LESS_ONE{0xC0};
inline constexpr int MONOCHROME_START_DISPLAY = 3;

// The high byte, 0411h: serial ports, a game port, printer ports.
inline constexpr BitField SERIAL_PORTS{0x0E};
inline constexpr BitField GAME_PORT{0x10};
inline constexpr BitField PRINTER_PORTS{0xC0};

// ---- ROM model bytes --------------------------------------------------------------------

inline constexpr std::uint8_t MODEL_AT = 0xFC;  // also every later PC BIOS
inline constexpr std::uint8_t MODEL_PCJR = 0xFD;
inline constexpr std::uint8_t MODEL_XT = 0xFE;
inline constexpr std::uint8_t MODEL_PC = 0xFF;

// ---- BIOS text video modes: 40 or 80 columns, colour burst off (black and white) or on ---

inline constexpr std::uint8_t BW_TEXT_40_MODE = 0;
inline constexpr std::uint8_t COLOUR_TEXT_40_MODE = 1;
inline constexpr std::uint8_t BW_TEXT_80_MODE = 2;
inline constexpr std::uint8_t COLOUR_TEXT_80_MODE = 3;
inline constexpr std::uint8_t MONOCHROME_TEXT_MODE = 7;  // the monochrome adapter's only mode

// ---- Cursor shapes: start line in the high byte, end line in the low ---------------------

inline constexpr std::uint16_t COLOUR_CURSOR_SHAPE = 0x0607;
inline constexpr std::uint16_t MONOCHROME_CURSOR_SHAPE = 0x0B0C;
inline constexpr std::uint16_t HIDDEN_CURSOR_SHAPE = 0x2000;

// The shape the BIOS gives the cursor when it sets a video mode.
constexpr std::uint16_t cursor_shape_of_mode(std::uint8_t mode) {
  return mode == MONOCHROME_TEXT_MODE ? MONOCHROME_CURSOR_SHAPE : COLOUR_CURSOR_SHAPE;
}

// ---- Processor classes ------------------------------------------------------------------

// The generations the report's processor test tells apart, negated when protection is
// enabled.
inline constexpr std::int16_t CPU_8086 = 0;
inline constexpr std::int16_t CPU_80186 = 1;
inline constexpr std::int16_t CPU_80286 = 2;
inline constexpr std::int16_t CPU_80386 = 3;

}  // namespace orv::pc
