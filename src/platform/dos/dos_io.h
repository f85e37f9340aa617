#ifndef ORV_PLATFORM_DOS_DOS_IO_H
#define ORV_PLATFORM_DOS_DOS_IO_H

#include "base/types.h"

/* DOS handle calls for the standard streams and for the files the DOS programs write. */

#define DOS_STANDARD_INPUT 0u
#define DOS_STANDARD_OUTPUT 1u
#define DOS_STANDARD_ERROR 2u

/* The extended error DOS gives for a full disk; a write that stops short means the same. */
#define DOS_DISK_FULL 0x27u
#define DOS_FILE_NOT_FOUND 0x02u
#define DOS_ACCESS_DENIED 0x05u

/* The read-only attribute of a file (function 43h). */
#define DOS_READ_ONLY 0x01u

/* Device information (IOCTL 4400h): a character device, the console's input and output,
   the null device. */
#define DOS_DEVICE 0x80u
#define DOS_CONSOLE_INPUT 0x01u
#define DOS_CONSOLE_OUTPUT 0x02u
#define DOS_NULL_DEVICE 0x04u

ORV_BEGIN

/* Writes the bytes through the handle: 0 when DOS took them all, DOS_DISK_FULL when it took
   fewer, otherwise the DOS error code. */
unsigned write_handle(unsigned handle, const char* bytes, unsigned count);
/* A zero-ended text to standard output. */
void write_text(const char* text);

/* Creates (or truncates) the file: 0 and its handle, else the DOS error code. */
unsigned create_file(const char* path, unsigned* handle);
/* Opens what the name leads to, a file or a device, for reading: 0 and its handle, else
   the DOS error code. */
unsigned open_for_reading(const char* path, unsigned* handle);
/* The handle's device information: what IOCTL 4400h answers, 0 where it fails. */
unsigned device_information(unsigned handle);
/* 0 when the handle was closed, else the DOS error code. */
unsigned close_file(unsigned handle);

/* The file's attributes: 0 and them, else the DOS error code. */
unsigned file_attributes(const char* path, unsigned* attributes);
/* 0 when the file was deleted, else the DOS error code. Some DOSes (DOSBox's) delete a
   read-only file too. */
unsigned delete_file(const char* path);
/* Gives the file the new name, in the same folder; DOS refuses a name that is taken.
   0 when done, else the DOS error code. */
unsigned rename_file(const char* path, const char* new_path);

/* A DOS error code in words, for a message. */
const char* dos_error_text(unsigned code);

/* What tells an open file apart under DOS, which keeps no identity of a file: its drive,
   date and time, and size. Two handles with the same mark are taken for one file. */
typedef struct FileMark {
  orv_u16 drive;
  orv_u16 time;
  orv_u16 date;
  orv_u32 size;
} FileMark;

/* The mark of the file the handle is open to, its position kept; false for a device or a
   handle DOS does not know. */
orv_bool file_mark(unsigned handle, FileMark* mark);
orv_bool same_file_mark(const FileMark* left, const FileMark* right);

/* Is the handle the console, for input or output? */
orv_bool is_console_input(unsigned handle);
orv_bool is_console_output(unsigned handle);

typedef enum Lookup { LOOKUP_ABSENT, LOOKUP_FOUND, LOOKUP_TOO_LONG } Lookup;

/* The value of NAME in this program's environment (PSP:2Ch), copied zero-ended into value
   when it fits. */
Lookup environment_value(const char* name, char* value, int capacity);

ORV_NORETURN void exit_program(unsigned status);

ORV_END

#endif
