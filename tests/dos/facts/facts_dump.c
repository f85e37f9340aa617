/* ORVFACTS.COM, a test program for DOSBox: it notes the facts of the machine that
   ORVANDEL.COM will report (BIOS data area, model byte, DOS and BIOS answers, processor
   behaviour, date, adapter, display state at start), runs ORVANDEL.COM, then notes the
   text screen, the cursor and the date it left. FACTS.TXT gets "key value" lines,
   START.BIN and SCREEN.BIN the 80 x 25 cells (character, attribute) before and after.

   Command line: [PROGRAM [K] [Mn] [/S ...]]. PROGRAM is run in place of ORVANDEL.COM; with
   K one key press (Enter) is put in the keyboard buffer first, for a program that awaits a
   key; with Mn the BIOS video mode n (0 to 9) is set before anything is noted; the first
   word that starts with / and every word after it are the program's command line.

   The BIOS and DOS answers are noted as the services leave the registers, for the test to
   decode, so the DOS platform's own decoding is checked against them rather than reused. */

#include "base/pc.h"
#include "base/text_digits.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"
#include "platform/platform.h"
#include "profile/words.h"
#include "result_file.h"
#include "run_program.h"

#define FACTS_CAPACITY 2048
#define KEYBOARD_HEAD 0x041Au /* where the BIOS takes the next key from */
#define KEYBOARD_TAIL 0x041Cu /* where it puts the next key pressed */
#define SCREEN_BYTES (25 * 80 * 2)

static char facts[FACTS_CAPACITY];
static unsigned facts_length;
static char start_cells[SCREEN_BYTES];
static char end_cells[SCREEN_BYTES];

static char program[64] = "ORVANDEL.COM";
static char program_tail[128] = {0, '\r'}; /* a length byte, the text, a CR */
static orv_bool press_key;
static int start_mode = -1; /* -1: the mode DOS is in */
static orv_bool passing;

static void append(const char* text) {
  while (*text != '\0' && facts_length < FACTS_CAPACITY) facts[facts_length++] = *text++;
}

static void append_number(unsigned value) {
  Text digits = text_of("");
  int i;
  append_decimal(&digits, value, 1);
  for (i = 0; i < digits.length && facts_length < FACTS_CAPACITY; ++i) {
    facts[facts_length++] = digits.chars[i];
  }
}

/* Every noted value is a 16-bit register or byte, so the numbers are unsigned. */
static void add_number(const char* key, unsigned value) {
  append(key);
  append(" ");
  append_number(value);
  append("\r\n");
}

static void add_word(const char* key, const char* value) {
  append(key);
  append(" ");
  append(value);
  append("\r\n");
}

/* The command tail at PSP:80h: a length byte, then the text. */
static int tail_length(void) {
  return (int)far_peek(program_segment(), 0x80);
}
static char tail(int index) {
  return (char)far_peek(program_segment(), 0x81 + (unsigned)index);
}

/* Appends " WORD" to the program's command tail, as long as it fits. */
static void pass_on(int start, int end) {
  int length = (int)(unsigned char)program_tail[0];
  int i;
  if (length + 1 + (end - start) > 126) return;
  program_tail[1 + length++] = ' ';
  for (i = start; i < end; ++i) program_tail[1 + length++] = tail(i);
  program_tail[1 + length] = '\r';
  program_tail[0] = (char)length;
}

static void note_word(int word, int start, int end) {
  int i;
  int length = end - start < 63 ? end - start : 63;
  if (passing || tail(start) == '/') {
    passing = true;
    pass_on(start, end);
  } else if (word == 0) {
    for (i = 0; i < length; ++i) program[i] = tail(start + i);
    program[length] = '\0';
  } else if (tail(start) == 'K') {
    press_key = true;
  } else if (tail(start) == 'M' && end - start == 2) {
    start_mode = tail(start + 1) - '0';
  }
}

static void read_command_line(void) {
  int length = tail_length();
  int word = 0;
  int at = 0;
  while (at < length) {
    int start;
    if (tail(at) == ' ') {
      ++at;
      continue;
    }
    start = at;
    while (at < length && tail(at) != ' ') ++at;
    note_word(word++, start, at);
  }
}

static void press_enter(void) {
  Registers r;
  registers_for(&r, 0x0500); /* store a key press in the keyboard buffer */
  r.cx = 0x1C0D;             /* Enter: scan code 1Ch, character 0Dh */
  bios_keyboard(&r);
}

/* The BIOS keyboard buffer holds a key when its head and tail differ. */
static orv_bool keys_waiting(void) {
  return far_peek_word(PC_LOW_MEMORY_SEGMENT, KEYBOARD_HEAD) !=
         far_peek_word(PC_LOW_MEMORY_SEGMENT, KEYBOARD_TAIL);
}

static void note_memory_facts(void) {
  add_number("equipment_low", far_peek(PC_LOW_MEMORY_SEGMENT, PC_EQUIPMENT_LOW));
  add_number("equipment_high", far_peek(PC_LOW_MEMORY_SEGMENT, PC_EQUIPMENT_HIGH));
  add_number("base_memory_low", far_peek(PC_LOW_MEMORY_SEGMENT, PC_MEMORY_SIZE_KB));
  add_number("base_memory_high", far_peek(PC_LOW_MEMORY_SEGMENT, PC_MEMORY_SIZE_KB + 1));
  add_number("start_mode", far_peek(PC_LOW_MEMORY_SEGMENT, PC_VIDEO_MODE));
  add_number("hard_disk_count", far_peek(PC_LOW_MEMORY_SEGMENT, PC_HARD_DISK_COUNT));
  add_number("ega_info", far_peek(PC_LOW_MEMORY_SEGMENT, PC_EGA_INFO));
  add_number("model_byte", far_peek(PC_ROM_SEGMENT, PC_MODEL_BYTE_OFFSET));
}

static void note_service_facts(void) {
  Registers r;
  registers_for(&r, 0x3000);
  dos_call(&r);
  add_number("dos_version_ax", r.ax);
  registers_for(&r, 0x8800);
  bios_system(&r);
  add_number("extended_memory_kb", r.carry != 0 ? 0 : r.ax);
  registers_for(&r, 0x3600); /* DL 0: the default drive */
  dos_call(&r);
  add_number("disk_free_ax", r.ax);
  add_number("disk_free_bx", r.bx);
  add_number("disk_free_cx", r.cx);
  add_number("disk_free_dx", r.dx);
}

/* SGDT and SMSW are 80286 instructions, which an 8086 or 80186 (the processors that push SP
   as it is after the push) would take for others: they run only on the later ones. */
static void note_processor_facts(void) {
  orv_bool pushed_sp_differs = cpu_pushed_sp_differs();
  add_number("cpu_pushed_sp_differs", (unsigned)pushed_sp_differs);
  add_number("cpu_shift_by_32_sets_zero", (unsigned)cpu_shift_by_32_sets_zero());
  if (pushed_sp_differs) return;
  add_number("cpu_sgdt_sixth_byte", cpu_sgdt_sixth_byte());
  add_number("cpu_machine_status_word", cpu_machine_status_word());
}

/* Get Date: the year in CX, the month and day in DX. */
static void note_date(const char* year_key, const char* month_day_key) {
  Registers r;
  registers_for(&r, 0x2A00);
  dos_call(&r);
  add_number(year_key, r.cx);
  add_number(month_day_key, r.dx);
}

/* The active page (BIOS video function 0Fh answers it in BH). */
static unsigned active_page(void) {
  Registers r;
  registers_for(&r, 0x0F00);
  bios_video(&r);
  return DOS_HIGH_BYTE(r.bx);
}

/* The cursor of the active page as BIOS video function 03h answers: the shape in CX, the
   row and column from 0 in DH and DL. */
static void read_cursor(Registers* r) {
  unsigned page = active_page();
  registers_for(r, 0x0300);
  r->bx = DOS_WORD(page, 0);
  bios_video(r);
}

static void note_display(const char* page_key, const char* shape_key) {
  Registers r;
  add_number(page_key, active_page());
  read_cursor(&r);
  add_number(shape_key, r.cx);
}

/* The cells of the active page from the text buffer; those beyond the mode's width read as
   blanks. */
static void note_screen(char* cells, const char* row_key, const char* column_key) {
  unsigned mode = far_peek(PC_LOW_MEMORY_SEGMENT, PC_VIDEO_MODE);
  unsigned segment = mode == PC_MONOCHROME_TEXT_MODE ? 0xB000u : 0xB800u;
  unsigned columns = far_peek(PC_LOW_MEMORY_SEGMENT, PC_SCREEN_COLUMNS);
  unsigned page_start = far_peek_word(PC_LOW_MEMORY_SEGMENT, PC_PAGE_START);
  unsigned at = 0;
  unsigned row;
  unsigned column;
  Registers r;
  for (row = 0; row < 25; ++row) {
    for (column = 0; column < 80; ++column) {
      unsigned offset = page_start + (row * columns + column) * 2;
      cells[at++] = column < columns ? (char)far_peek(segment, offset) : ' ';
      cells[at++] = column < columns ? (char)far_peek(segment, offset + 1) : 0x07;
    }
  }
  read_cursor(&r);
  add_number(row_key, DOS_HIGH_BYTE(r.dx) + 1);
  add_number(column_key, DOS_LOW_BYTE(r.dx) + 1);
}

int main(void) {
  int status;
  orv_bool written;
  read_command_line();
  if (start_mode >= 0) {
    Registers r;
    registers_for(&r, (unsigned)start_mode); /* set the video mode */
    bios_video(&r);
  }
  add_word("adapter", word_for((int)video_adapter(), ADAPTER_WORDS, ADAPTER_WORD_COUNT));
  note_display("start_page", "start_cursor_shape");
  note_memory_facts();
  note_service_facts();
  note_processor_facts();
  note_date("date_cx", "date_dx");
  note_screen(start_cells, "start_cursor_row", "start_cursor_column");

  if (press_key) press_enter();
  status = run_program(program, program_tail);
  add_number("keys_waiting", (unsigned)keys_waiting());

  note_screen(end_cells, "end_cursor_row", "end_cursor_column");
  add_number("end_mode", far_peek(PC_LOW_MEMORY_SEGMENT, PC_VIDEO_MODE));
  note_display("end_page", "end_cursor_shape");
  note_date("after_date_cx", "after_date_dx");
  if (status < 0) {
    add_word("exit_status", "-1");
  } else {
    add_number("exit_status", (unsigned)status);
  }
  written = write_file("START.BIN", start_cells, SCREEN_BYTES) == 0 &&
            write_file("SCREEN.BIN", end_cells, SCREEN_BYTES) == 0 &&
            write_file("FACTS.TXT", facts, facts_length) == 0;
  return written ? 0 : 1;
}
