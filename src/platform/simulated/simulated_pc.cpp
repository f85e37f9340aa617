#include "platform/simulated/simulated_pc.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "base/calendar.h"
#include "platform/platform.h"

// The linker's name for the image's first byte: ELF's on Linux, PE's on Windows.
#ifdef _WIN32
extern "C" char __ImageBase;  // NOLINT
#define ORV_IMAGE_START __ImageBase
#else
extern "C" char __executable_start;  // NOLINT
#define ORV_IMAGE_START __executable_start
#endif

namespace orv::simulated {

namespace {

struct SimulatedPc {
  Machine machine{};  // install_machine gives it the machine to answer for
  Screen screen;
  Screen held_report;
  bool report_held = false;
  CalendarDate clock{};
  ServiceLog log;
  FatalHandler fatal_handler = nullptr;
};

SimulatedPc& pc() {
  static SimulatedPc instance;
  return instance;
}

int columns_of(std::uint8_t mode) {
  switch (mode) {
    case 0x00:
    case 0x01:
    case 0x04:
    case 0x05:
    case 0x0D:
      return 40;
    default:
      return 80;
  }
}

// Cells written a few at a time: their glyphs interleaved with as many attributes in one
// 16-byte vector, which is the cells' layout (glyph, then attribute); runs of up to 8 as
// two groups of 4, or of 8, that overlap.
static_assert(sizeof(Cell) == 2 && offsetof(Cell, attribute) == 1);
using CellBytes = std::uint8_t __attribute__((vector_size(16)));

template <int COUNT>
void put_group(Cell* cells, const char* glyphs, const CellBytes& attributes) {
  static_assert(COUNT == 4 || COUNT == 8);
  CellBytes group_glyphs{};
  std::memcpy(&group_glyphs, glyphs, COUNT);
  const CellBytes group = __builtin_shufflevector(group_glyphs, attributes, 0, 16, 1, 17, 2, 18, 3,
                                                  19, 4, 20, 5, 21, 6, 22, 7, 23);
  std::memcpy(static_cast<void*>(cells), &group, 2 * COUNT);
}

template <int COUNT>
void put_overlapping_groups(Cell* cells, const char* glyphs, int count,
                            const CellBytes& attributes) {
  for (int i = 0; i + COUNT < count; i += COUNT)
    put_group<COUNT>(cells + i, glyphs + i, attributes);
  put_group<COUNT>(cells + count - COUNT, glyphs + count - COUNT, attributes);
}

// The count glyphs from glyphs on as cells of the attribute from cells on.
void put_cells(Cell* cells, const char* glyphs, int count, std::uint8_t attribute) {
  if (count < 4) {
    for (int i = 0; i < count; ++i)
      cells[i] = Cell{static_cast<std::uint8_t>(glyphs[i]), attribute};
    return;
  }
  CellBytes attributes;
  std::memset(&attributes, attribute, sizeof attributes);
  if (count < 8) {
    put_overlapping_groups<4>(cells, glyphs, count, attributes);
  } else {
    put_overlapping_groups<8>(cells, glyphs, count, attributes);
  }
}

void blank_screen(Screen& screen) {
  for (auto& row : screen.cells) {
    for (Cell& cell : row) cell = Cell{};
  }
  screen.cursor_row = 1;
  screen.cursor_column = 1;
  screen.page = 0;
}

}  // namespace

void install_machine(const Machine& machine) {
  SimulatedPc& state = pc();
  state.machine = machine;
  state.screen = Screen{};
  state.screen.mode = machine.start_mode;
  state.screen.cursor_shape = static_cast<std::uint16_t>(cursor_shape_of_mode(machine.start_mode));
  state.report_held = false;
  state.clock = machine.date;
  state.log = ServiceLog{};
}

const Screen& screen() {
  return pc().screen;
}
Screen& mutable_screen() {
  return pc().screen;
}
const Screen& report_screen() {
  return pc().report_held ? pc().held_report : pc().screen;
}
const ServiceLog& service_log() {
  return pc().log;
}
CalendarDate clock_date() {
  return pc().clock;
}
void set_fatal_handler(FatalHandler handler) {
  pc().fatal_handler = handler;
}

}  // namespace orv::simulated

namespace orv {

using simulated::pc;

unsigned platform_peek_byte(unsigned segment, unsigned offset) {
  const Machine& machine = pc().machine;
  const std::uint32_t address = pc_absolute_address(segment, offset);
  if (address == pc_absolute_address(PC_ROM_SEGMENT, PC_MODEL_BYTE_OFFSET)) {
    return machine.model_byte;
  }
  switch (address) {
    case PC_EQUIPMENT_LOW:
      return machine.equipment_low;
    case PC_EQUIPMENT_HIGH:
      return machine.equipment_high;
    case PC_MEMORY_SIZE_KB:
      return machine.base_memory_kb & 0xFFu;
    case PC_MEMORY_SIZE_KB + 1:
      return machine.base_memory_kb >> 8;
    case PC_VIDEO_MODE:
      return pc().screen.mode;
    case PC_HARD_DISK_COUNT:
      return machine.hard_disk_count;
    case PC_EGA_INFO:
      return machine.ega_info;
    default:
      return 0;
  }
}

Adapter video_adapter() {
  return pc().machine.adapter;
}

VideoState video_state() {
  const simulated::Screen& screen = pc().screen;
  VideoState state;
  state.mode = screen.mode;
  state.columns = static_cast<std::uint8_t>(simulated::columns_of(screen.mode));
  state.rows = 25;
  state.page = screen.page;
  state.cursor_shape = screen.cursor_shape;
  return state;
}

void video_set_mode(unsigned mode) {
  simulated::Screen& screen = pc().screen;
  simulated::blank_screen(screen);
  screen.mode = static_cast<std::uint8_t>(mode);
  screen.cursor_shape = static_cast<std::uint16_t>(cursor_shape_of_mode(mode));
  ++pc().log.mode_sets;
}

void video_select_page(unsigned page) {
  pc().screen.page = static_cast<std::uint8_t>(page);
}
void video_set_cursor_shape(unsigned shape) {
  pc().screen.cursor_shape = static_cast<std::uint16_t>(shape);
}

void video_set_cursor(int row, int column) {
  pc().screen.cursor_row = row;
  pc().screen.cursor_column = column;
}

void video_put_cells(int row, int column, const char* glyphs, int count, unsigned attribute) {
  if (row < 1 || row > simulated::SCREEN_ROWS) return;
  const int first = column < 1 ? 1 - column : 0;
  const int last = count < simulated::SCREEN_COLUMNS + 1 - column
                       ? count
                       : simulated::SCREEN_COLUMNS + 1 - column;
  if (last <= first) return;
  simulated::put_cells(pc().screen.cells[row - 1] + (column - 1 + first), glyphs + first,
                       last - first, static_cast<std::uint8_t>(attribute));
}

void video_scroll_up(int top, int bottom, int lines, unsigned attribute) {
  auto& cells = pc().screen.cells;
  const int height = bottom - top + 1;
  if (lines == 0 || lines > height) lines = height;
  for (int row = top; row <= bottom - lines; ++row) {
    for (int column = 0; column < simulated::SCREEN_COLUMNS; ++column) {
      cells[row - 1][column] = cells[row - 1 + lines][column];
    }
  }
  for (int row = bottom - lines + 1; row <= bottom; ++row) {
    for (simulated::Cell& cell : cells[row - 1]) {
      cell = simulated::Cell{' ', static_cast<std::uint8_t>(attribute)};
    }
  }
}

void video_set_border(unsigned value) {
  pc().screen.border = static_cast<std::uint8_t>(value);
}

void video_hold_report(int row, int column) {
  simulated::SimulatedPc& state = pc();
  state.held_report = state.screen;
  state.held_report.cursor_row = row;
  state.held_report.cursor_column = column;
  state.report_held = true;
}

DosDate dos_get_date() {
  ++pc().log.get_date;
  const CalendarDate& clock = pc().clock;
  return DosDate{clock, static_cast<std::uint8_t>(weekday_of(&clock))};
}

unsigned dos_set_date(unsigned year, unsigned month, unsigned day) {
  ++pc().log.set_date;
  if (!is_dos_date(year, month, day)) return DATE_REJECTED;
  pc().clock = CalendarDate{static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month),
                            static_cast<std::uint8_t>(day)};
  return DATE_ACCEPTED;
}

DosVersion dos_get_version() {
  ++pc().log.get_version;
  return pc().machine.dos_version;
}

DiskFreeAnswer dos_get_disk_free_space(unsigned drive) {
  ++pc().log.disk_free_space;
  pc().log.last_disk_drive = static_cast<std::uint8_t>(drive);
  if (drive != 0) return no_such_drive();  // a described machine has only its default drive
  return pc().machine.disk;
}

unsigned bios_get_extended_memory() {
  ++pc().log.extended_memory;
  return pc().machine.extended_memory_kb;
}

bool cpu_pushed_sp_differs() {
  return is_8086_generation(pc().machine.cpu);
}

bool cpu_shift_by_32_sets_zero() {
  const Cpu cpu = pc().machine.cpu;
  return cpu == CPU_8086 || cpu == CPU_8088;
}

unsigned cpu_sgdt_sixth_byte() {
  ++pc().log.sgdt;
  return pc().machine.cpu == CPU_80286 ? 0xFFu : 0x00u;
}

unsigned cpu_machine_status_word() {
  ++pc().log.smsw;
  const Machine& machine = pc().machine;
  // The 80286 reads its unused status bits as ones; the 80386 and later show ET (bit 4).
  const unsigned reserved = machine.cpu == CPU_80286 ? 0xFFF0u : 0x0010u;
  return reserved | (machine.protected_mode ? 1u : 0u);
}

CodeAddress code_address(const void* location) {
  const auto distance =
      static_cast<std::uint32_t>(reinterpret_cast<const char*>(location) - &ORV_IMAGE_START);
  return CodeAddress{static_cast<std::uint16_t>(distance >> 16),
                     static_cast<std::uint16_t>(distance & 0xFFFF)};
}

[[noreturn]] void fatal_stop(unsigned error_number, const Text* message) {
  if (pc().fatal_handler != nullptr) {
    pc().fatal_handler(static_cast<std::uint8_t>(error_number), *message);
  }
  std::abort();  // a handler that returns has broken its promise
}

}  // namespace orv
