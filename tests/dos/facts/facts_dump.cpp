// ORVFACTS.COM, a test program for DOSBox: it notes the facts of the machine that
// ORVANDEL.COM will report (BIOS data area, model byte, DOS and BIOS answers, processor
// behaviour, date, adapter, display state at start), runs ORVANDEL.COM, then notes the
// text screen, the cursor and the date it left. FACTS.TXT gets "key value" lines,
// START.BIN and SCREEN.BIN the 80 x 25 cells (character, attribute) before and after.
//
// Command line: [PROGRAM [K] [Mn] [/S ...]]. PROGRAM is run in place of ORVANDEL.COM; with
// K one key press (Enter) is put in the keyboard buffer first, for a program that awaits a
// key; with Mn the BIOS video mode n (0 to 9) is set before anything is noted; the words
// that start with / are the program's command line.

#include <cstdint>

#include "base/pc.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"
#include "platform/dos/video.h"
#include "platform/platform.h"
#include "profile/words.h"
#include "run_program.h"

namespace {

using namespace orv;

class FactsText {
 public:
  void add(const char* key, std::int32_t value) {
    append(key);
    append(" ");
    append_number(value);
    append("\r\n");
  }
  void add(const char* key, const char* value) {
    append(key);
    append(" ");
    append(value);
    append("\r\n");
  }
  const char* data() const { return chars_; }
  std::uint16_t length() const { return length_; }

 private:
  void append(const char* text) {
    while (*text != '\0' && length_ < sizeof chars_) chars_[length_++] = *text++;
  }
  void append_number(std::int32_t value) {
    if (value < 0) {
      append("-");
      value = -value;
    }
    char digits[12];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count > 0) {
      const char digit[2] = {digits[--count], '\0'};
      append(digit);
    }
  }

  char chars_[2048] = {};
  std::uint16_t length_ = 0;
};

FactsText facts;
std::uint8_t start_cells[25 * 80 * 2];
std::uint8_t end_cells[25 * 80 * 2];

struct CommandLine {
  char program[64] = "ORVANDEL.COM";
  bool press_key = false;
  int start_mode = -1;                 // -1: the mode DOS is in
  char program_tail[128] = {0, '\r'};  // a length byte, the text, a CR
};

// The command tail at PSP:80h: a length byte, then the text.
int tail_length() {
  return dos::far_peek(dos::program_segment(), 0x80);
}
char tail(int index) {
  return static_cast<char>(
      dos::far_peek(dos::program_segment(), static_cast<std::uint16_t>(0x81 + index)));
}

// Appends " WORD" to the program's command tail, as long as it fits.
void pass_on(CommandLine& line, int start, int end) {
  int length = line.program_tail[0];
  if (length + 1 + (end - start) > 126) return;
  line.program_tail[1 + length++] = ' ';
  for (int i = start; i < end; ++i) line.program_tail[1 + length++] = tail(i);
  line.program_tail[1 + length] = '\r';
  line.program_tail[0] = static_cast<char>(length);
}

void note_word(CommandLine& line, int word, int start, int end) {
  if (tail(start) == '/') {
    pass_on(line, start, end);
  } else if (word == 0) {
    const int length = end - start < 63 ? end - start : 63;
    for (int i = 0; i < length; ++i) line.program[i] = tail(start + i);
    line.program[length] = '\0';
  } else if (tail(start) == 'K') {
    line.press_key = true;
  } else if (tail(start) == 'M' && end - start == 2) {
    line.start_mode = tail(start + 1) - '0';
  }
}

CommandLine read_command_line() {
  CommandLine line;
  const int length = tail_length();
  int word = 0;
  for (int at = 0; at < length;) {
    if (tail(at) == ' ') {
      ++at;
      continue;
    }
    const int start = at;
    while (at < length && tail(at) != ' ') ++at;
    note_word(line, word++, start, at);
  }
  return line;
}

void press_enter() {
  dos::Registers r;
  r.ax = 0x0500;  // store a key press in the keyboard buffer
  r.cx = 0x1C0D;  // Enter: scan code 1Ch, character 0Dh
  dos::interrupt<0x16>(r);
}

bool keys_waiting() {
  dos::Registers r;
  r.ax = 0x0100;
  bool none;
  asm volatile("int $0x16" : "+a"(r.ax), "=@ccz"(none) : : "memory");
  return !none;
}

void note_memory_facts() {
  facts.add("equipment_low", platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::EQUIPMENT_LOW));
  facts.add("equipment_high", platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::EQUIPMENT_HIGH));
  facts.add("base_memory_low", platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::MEMORY_SIZE_KB));
  facts.add("base_memory_high",
            platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::MEMORY_SIZE_KB + 1));
  facts.add("start_mode", platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::VIDEO_MODE));
  facts.add("hard_disk_count", platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::HARD_DISK_COUNT));
  facts.add("ega_info", platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::EGA_INFO));
  facts.add("model_byte", platform::peek_byte(pc::ROM_SEGMENT, pc::MODEL_BYTE_OFFSET));
}

// Get Version and Get Disk Free Space as DOS leaves the registers: the test decodes them
// itself, so the DOS platform's own decoding is checked against them rather than reused.
void note_service_facts() {
  dos::Registers version;
  version.ax = 0x3000;
  facts.add("dos_version_ax", dos::dos_call(version).ax);
  facts.add("extended_memory_kb", platform::bios_get_extended_memory());
  dos::Registers disk;
  disk.ax = 0x3600;
  disk.dx = 0;  // the default drive
  disk = dos::dos_call(disk);
  facts.add("disk_free_ax", disk.ax);
  facts.add("disk_free_bx", disk.bx);
  facts.add("disk_free_cx", disk.cx);
  facts.add("disk_free_dx", disk.dx);
}

void note_processor_facts() {
  facts.add("cpu_pushed_sp_differs", platform::cpu_pushed_sp_differs());
  facts.add("cpu_shift_by_32_sets_zero", platform::cpu_shift_by_32_sets_zero());
  facts.add("cpu_sgdt_sixth_byte", platform::cpu_sgdt_sixth_byte());
  facts.add("cpu_machine_status_word", platform::cpu_machine_status_word());
}

// Get Date as DOS leaves the registers (the year in CX, the month and day in DX), for the
// test to decode.
void note_date(const char* year_key, const char* month_day_key) {
  dos::Registers date;
  date.ax = 0x2A00;
  date = dos::dos_call(date);
  facts.add(year_key, date.cx);
  facts.add(month_day_key, date.dx);
}

void note_display(const char* page_key, const char* shape_key) {
  const platform::VideoState state = platform::video_state();
  facts.add(page_key, state.page);
  facts.add(shape_key, state.cursor_shape);
}

void note_screen(std::uint8_t* cells, const char* row_key, const char* column_key) {
  int at = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const dos::CellBytes cell = dos::read_cell(row, column);
      cells[at++] = cell.glyph;
      cells[at++] = cell.attribute;
    }
  }
  const dos::CursorPlace cursor = dos::read_cursor();
  facts.add(row_key, cursor.row);
  facts.add(column_key, cursor.column);
}

}  // namespace

extern "C" [[noreturn]] void dos_main() {
  const CommandLine line = read_command_line();
  if (line.start_mode >= 0) platform::video_set_mode(static_cast<std::uint8_t>(line.start_mode));
  // The words are literals, so each view ends in a zero.
  facts.add("adapter", profile::word_for(platform::video_adapter(), profile::ADAPTER_WORDS).data());
  note_display("start_page", "start_cursor_shape");
  note_memory_facts();
  note_service_facts();
  note_processor_facts();
  note_date("date_cx", "date_dx");
  note_screen(start_cells, "start_cursor_row", "start_cursor_column");

  if (line.press_key) press_enter();
  const int status = dos::run_program(line.program, line.program_tail);
  facts.add("keys_waiting", keys_waiting());

  note_screen(end_cells, "end_cursor_row", "end_cursor_column");
  facts.add("end_mode", platform::peek_byte(pc::LOW_MEMORY_SEGMENT, pc::VIDEO_MODE));
  note_display("end_page", "end_cursor_shape");
  note_date("after_date_cx", "after_date_dx");
  facts.add("exit_status", status);
  const bool written = dos::write_file("START.BIN", start_cells, sizeof start_cells) == 0 &&
                       dos::write_file("SCREEN.BIN", end_cells, sizeof end_cells) == 0 &&
                       dos::write_file("FACTS.TXT", facts.data(), facts.length()) == 0;
  dos::exit_program(written ? 0 : 1);
}
