#ifndef ORV_PLATFORM_DOS_DOS_IO_H
#define ORV_PLATFORM_DOS_DOS_IO_H

#include "base/types.h"

/* DOS handle calls for standard output and for the files this program writes. */

#define DOS_STANDARD_INPUT 0u
#define DOS_STANDARD_OUTPUT 1u
#define DOS_STANDARD_ERROR 2u

/* The extended error DOS gives for a full disk; a write that stops short means the same. */
#define DOS_DISK_FULL 0x27u

ORV_BEGIN

/* Writes the bytes through the handle: 0 when DOS took them all, DOS_DISK_FULL when it took
   fewer, otherwise the DOS error code. */
unsigned write_handle(unsigned handle, const char* bytes, unsigned count);
/* A zero-ended text to standard output. */
void write_text(const char* text);

/* Creates (or truncates) the file: 0 and its handle, else the DOS error code. */
unsigned create_file(const char* path, unsigned* handle);
/* 0 when the handle was closed, else the DOS error code. */
unsigned close_file(unsigned handle);
/* Creates (or truncates) the file and writes the bytes: 0 when all were written, otherwise
   the DOS error code of the call that failed. */
unsigned write_file(const char* path, const char* bytes, unsigned count);

/* A DOS error code in words, for a message. */
const char* dos_error_text(unsigned code);

/* Device information (IOCTL 4400h): is the handle the console, for input or output? */
orv_bool is_console_input(unsigned handle);
orv_bool is_console_output(unsigned handle);

typedef enum Lookup { LOOKUP_ABSENT, LOOKUP_FOUND, LOOKUP_TOO_LONG } Lookup;

/* The value of NAME in this program's environment (PSP:2Ch), copied zero-ended into value
   when it fits. */
Lookup environment_value(const char* name, char* value, int capacity);

ORV_NORETURN void exit_program(unsigned status);

ORV_END

#endif
