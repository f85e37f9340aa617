#pragma once

#include <cstdint>

#include "base/pc.h"
#include "base/text.h"
#include "machine/machine.h"

// The platform for a described machine: the core's questions are answered from a Machine
// record by a simulated PC (memory, video BIOS and text buffer, DOS clock and services,
// processor). The Linux host is presented through it too, described as the PC it would be.
namespace orv::simulated {

struct Cell {
  std::uint8_t glyph = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

struct Screen {
  Cell cells[SCREEN_ROWS][SCREEN_COLUMNS];  // [row - 1][column - 1]
  int cursor_row = 1;
  int cursor_column = 1;
  std::uint16_t cursor_shape = PC_COLOUR_CURSOR_SHAPE;
  std::uint8_t mode = PC_COLOUR_TEXT_80_MODE;
  std::uint8_t page = 0;
  std::uint8_t border = 0;

  const Cell& at(int row, int column) const { return cells[row - 1][column - 1]; }
};

// How often the core used each service and instruction, for tests.
struct ServiceLog {
  int get_date = 0;
  int set_date = 0;
  int get_version = 0;
  int disk_free_space = 0;
  int extended_memory = 0;
  int sgdt = 0;
  int smsw = 0;
  int mode_sets = 0;
  std::uint8_t last_disk_drive = 0;
};

// Makes the machine the one the platform answers for: the display in its start mode and
// blank, the DOS clock at its date, the log empty.
void install_machine(const Machine& machine);

const Screen& screen();
Screen& mutable_screen();
// The screen as the report completed it: the screen now, or, where the end set a different
// start mode again (which blanks the display), the report as it stood before that.
const Screen& report_screen();
const ServiceLog& service_log();
CalendarDate clock_date();

// What the fatal stop does on this platform; the handler must not return.
using FatalHandler = void (*)(std::uint8_t error_number, const Text& message);
void set_fatal_handler(FatalHandler handler);

}  // namespace orv::simulated
