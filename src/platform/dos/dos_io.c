/*
 * Wraps DOS calls made through interrupt 21h: a function loads a register block, issues the call
 * and reads the carry flag, which tells an answer from an error code in AX. Calls that need only a
 * path in DX share path_call, and the console tests rest on device_information. The environment
 * lies outside the data segment, so it is walked byte by byte with far_peek from the segment the
 * PSP names.
 */
#include "platform/dos/dos_io.h"

#include "platform/dos/interrupt.h"

#define PSP_ENVIRONMENT 0x2Cu

/* Asks for the device bit along with the others, because for a file the low bits are its drive
   number: a file on drive B (1) would otherwise pass for console input. */
static orv_bool device_bits_set(unsigned handle, unsigned bits) {
  unsigned wanted = DOS_DEVICE | bits;
  return (device_information(handle) & wanted) == wanted;
}

/* A call that takes a path in DX and answers with the carry flag: 0, or the error code. */
static unsigned path_call(unsigned function, const char* path, Registers* r) {
  registers_for(r, function);
  /* DOS reads the path from DS:DX, and DS is the program's data segment, so the near address is
     enough. */
  r->dx = (orv_u16)path;
  dos_call(r);
  return r->carry ? r->ax : 0;
}

/* The environment holds NAME=VALUE entries, each zero-ended, and ends with an empty one. */

/* The offset just past "NAME=" when the entry at `at` is NAME's, else 0. */
static unsigned value_start(unsigned segment, unsigned at, const char* name) {
  for (; *name != '\0'; ++name, ++at) {
    if (far_peek(segment, at) != (orv_u8)*name) return 0;
  }
  /* The '=' must follow the name at once, so a search for PATH does not stop at PATHEXT=. Letters
     must match in case. */
  return far_peek(segment, at) == '=' ? at + 1 : 0;
}

static unsigned next_entry(unsigned segment, unsigned at) {
  while (far_peek(segment, at) != 0) ++at;
  /* Steps over the closing zero. After the last entry this lands on the empty one, which ends the
     walk. */
  return at + 1;
}

static Lookup copy_value(unsigned segment, unsigned at, char* value, int capacity) {
  int length = 0;
  for (; far_peek(segment, at) != 0; ++at) {
    /* Keeps room for the closing zero: with a capacity of 4, "ABC" fits and "ABCD" is too long. In
       that case value is left holding the first characters with no zero after them. */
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
  /* A full disk comes back with carry clear and a short count in AX, so the count has to be
     compared as well. */
  return r.ax == count ? 0 : DOS_DISK_FULL;
}

void write_text(const char* text) {
  unsigned count = 0;
  while (text[count] != '\0') ++count;
  write_handle(DOS_STANDARD_OUTPUT, text, count);
}

unsigned create_file(const char* path, unsigned* handle) {
  Registers r;
  /* CX is still 0 from registers_for, which gives the new file no special attributes. */
  unsigned error = path_call(0x3C00u, path, &r);
  if (error == 0) *handle = r.ax;
  return error;
}

unsigned open_for_reading(const char* path, unsigned* handle) {
  Registers r;
  unsigned error = path_call(0x3D00u, path, &r);
  if (error == 0) *handle = r.ax;
  return error;
}

unsigned device_information(unsigned handle) {
  Registers r;
  registers_for(&r, 0x4400u);
  r.bx = handle;
  dos_call(&r);
  /* The 0 for a failed call lacks DOS_DEVICE, so the console tests answer false for a handle DOS
     does not know. */
  return r.carry ? 0 : r.dx;
}

unsigned file_attributes(const char* path, unsigned* attributes) {
  Registers r;
  unsigned error = path_call(0x4300u, path, &r);
  if (error == 0) *attributes = r.cx;
  return error;
}

unsigned delete_file(const char* path) {
  Registers r;
  return path_call(0x4100u, path, &r);
}

unsigned rename_file(const char* path, const char* new_path) {
  Registers r;
  registers_for(&r, 0x5600u);
  r.dx = (orv_u16)path;
  r.di = (orv_u16)new_path; /* ES:DI, ES being DS */
  dos_call(&r);
  return r.carry ? r.ax : 0;
}

unsigned close_file(unsigned handle) {
  Registers r;
  registers_for(&r, 0x3E00u);
  r.bx = handle;
  dos_call(&r);
  return r.carry ? r.ax : 0;
}

const char* dos_error_text(unsigned code) {
  switch (code) {
    case DOS_FILE_NOT_FOUND:
      return "file not found";
    case 0x03:
      return "path not found";
    case 0x04:
      return "too many open files";
    case DOS_ACCESS_DENIED:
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

#define DRIVE_BITS 0x3Fu
#define FROM_START 0x4200u
#define FROM_HERE 0x4201u
#define FROM_END 0x4202u

/* Moves the handle's position to `position` from where the function (42h) says: the new
   position. */
static orv_u32 seek(unsigned handle, unsigned function, orv_u32 position) {
  Registers r;
  registers_for(&r, function);
  r.bx = handle;
  r.cx = (orv_u16)(position >> 16);
  r.dx = (orv_u16)position;
  dos_call(&r);
  /* DOS splits the position, high word in DX and low word in AX: DX 0001h with AX 0200h is 10200h. */
  return (orv_u32)r.dx << 16 | r.ax;
}

orv_bool file_mark(unsigned handle, FileMark* mark) {
  Registers r;
  unsigned device = device_information(handle);
  orv_u32 kept;
  registers_for(&r, 0x5700u);
  r.bx = handle;
  dos_call(&r);
  /* The device word can be 0 for a file on drive A as well as for a failed query, so the carry of
     this call is what shows a bad handle. */
  if (r.carry || (device & DOS_DEVICE) != 0) return false;
  mark->drive = device & DRIVE_BITS;
  mark->time = r.cx;
  mark->date = r.dx;
  /* Moving 0 bytes from here just reports the position. Moving 0 bytes from the end gives the
     size, and the last seek puts the position back for whoever is using the handle. */
  kept = seek(handle, FROM_HERE, (orv_u32)0);
  mark->size = seek(handle, FROM_END, (orv_u32)0);
  seek(handle, FROM_START, kept);
  return true;
}

orv_bool same_file_mark(const FileMark* left, const FileMark* right) {
  return left->drive == right->drive && left->time == right->time && left->date == right->date &&
         left->size == right->size;
}

orv_bool is_console_input(unsigned handle) {
  return device_bits_set(handle, DOS_CONSOLE_INPUT);
}

orv_bool is_console_output(unsigned handle) {
  return device_bits_set(handle, DOS_CONSOLE_OUTPUT);
}

Lookup environment_value(const char* name, char* value, int capacity) {
  unsigned segment = far_peek_word(program_segment(), PSP_ENVIRONMENT);
  unsigned at;
  /* Segment 0 is taken as having no environment at all; walking it would read the bottom of memory
     instead. */
  if (segment == 0) return LOOKUP_ABSENT;
  /* A start of 0 can only mean no match, since the offset past an '=' is at least 1. */
  for (at = 0; far_peek(segment, at) != 0; at = next_entry(segment, at)) {
    unsigned start = value_start(segment, at, name);
    if (start != 0) return copy_value(segment, start, value, capacity);
  }
  return LOOKUP_ABSENT;
}

void exit_program(unsigned status) {
  Registers r;
  /* Function 4Ch goes in AH and the status in AL, so only its low byte counts: status 39 makes AX
     4C27h. */
  registers_for(&r, DOS_WORD(0x4C, status & 0xFFu));
  dos_call(&r);
}
