#include "platform/dos/dos_io.h"

#include "platform/dos/interrupt.h"

#define CHARACTER_DEVICE 0x80u
#define CONSOLE_INPUT 0x01u
#define CONSOLE_OUTPUT 0x02u
#define PSP_ENVIRONMENT 0x2Cu

static orv_bool device_bits_set(unsigned handle, unsigned bits) {
  Registers r;
  unsigned wanted = CHARACTER_DEVICE | bits;
  registers_for(&r, 0x4400u);
  r.bx = handle;
  dos_call(&r);
  return !r.carry && (r.dx & wanted) == wanted;
}

/* The environment holds NAME=VALUE entries, each zero-ended, and ends with an empty one. */

/* The offset just past "NAME=" when the entry at `at` is NAME's, else 0. */
static unsigned value_start(unsigned segment, unsigned at, const char* name) {
  for (; *name != '\0'; ++name, ++at) {
    if (far_peek(segment, at) != (orv_u8)*name) return 0;
  }
  return far_peek(segment, at) == '=' ? at + 1 : 0;
}

static unsigned next_entry(unsigned segment, unsigned at) {
  while (far_peek(segment, at) != 0) ++at;
  return at + 1;
}

static Lookup copy_value(unsigned segment, unsigned at, char* value, int capacity) {
  int length = 0;
  for (; far_peek(segment, at) != 0; ++at) {
    if (length + 1 >= capacity) return LOOKUP_TOO_LONG;
    value[length++] = (char)far_peek(segment, at);
  }
  value[length] = '\0';
  return LOOKUP_FOUND;
}

unsigned write_handle(unsigned handle, const char* bytes, unsigned count) {
  Registers r;
  registers_for(&r, 0x4000u);
  r.bx = handle;
  r.cx = count;
  r.dx = (orv_u16)bytes;
  dos_call(&r);
  if (r.carry) return r.ax;
  return r.ax == count ? 0 : DOS_DISK_FULL;
}

void write_text(const char* text) {
  unsigned count = 0;
  while (text[count] != '\0') ++count;
  write_handle(DOS_STANDARD_OUTPUT, text, count);
}

unsigned create_file(const char* path, unsigned* handle) {
  Registers r;
  registers_for(&r, 0x3C00u);
  r.dx = (orv_u16)path;
  dos_call(&r);
  if (r.carry) return r.ax;
  *handle = r.ax;
  return 0;
}

unsigned close_file(unsigned handle) {
  Registers r;
  registers_for(&r, 0x3E00u);
  r.bx = handle;
  dos_call(&r);
  return r.carry ? r.ax : 0;
}

unsigned write_file(const char* path, const char* bytes, unsigned count) {
  unsigned handle;
  unsigned error = create_file(path, &handle);
  unsigned close_error;
  if (error != 0) return error;
  error = write_handle(handle, bytes, count);
  close_error = close_file(handle);
  return error != 0 ? error : close_error;
}

const char* dos_error_text(unsigned code) {
  switch (code) {
    case 0x02:
      return "file not found";
    case 0x03:
      return "path not found";
    case 0x04:
      return "too many open files";
    case 0x05:
      return "access denied";
    case 0x06:
      return "invalid handle";
    case 0x0F:
      return "invalid drive";
    case 0x13:
      return "disk write-protected";
    case 0x15:
      return "drive not ready";
    case DOS_DISK_FULL:
      return "disk full";
    default:
      return "DOS error";
  }
}

orv_bool is_console_input(unsigned handle) {
  return device_bits_set(handle, CONSOLE_INPUT);
}

orv_bool is_console_output(unsigned handle) {
  return device_bits_set(handle, CONSOLE_OUTPUT);
}

Lookup environment_value(const char* name, char* value, int capacity) {
  unsigned segment = far_peek_word(program_segment(), PSP_ENVIRONMENT);
  unsigned at;
  if (segment == 0) return LOOKUP_ABSENT;
  for (at = 0; far_peek(segment, at) != 0; at = next_entry(segment, at)) {
    unsigned start = value_start(segment, at, name);
    if (start != 0) return copy_value(segment, start, value, capacity);
  }
  return LOOKUP_ABSENT;
}

void exit_program(unsigned status) {
  Registers r;
  registers_for(&r, DOS_WORD(0x4C, status & 0xFFu));
  dos_call(&r);
}
