#pragma once

#include <cstdint>

// DOS handle calls for standard output and for the files this program writes.
namespace orv::dos {

constexpr std::uint16_t STANDARD_INPUT = 0;
constexpr std::uint16_t STANDARD_OUTPUT = 1;
constexpr std::uint16_t STANDARD_ERROR = 2;

// The extended error DOS gives for a full disk; a write that stops short means the same.
constexpr std::uint16_t DISK_FULL = 0x27;

// Writes the bytes through the handle: 0 when DOS took them all, DISK_FULL when it took
// fewer, otherwise the DOS error code.
std::uint16_t write_handle(std::uint16_t handle, const char* bytes, std::uint16_t count);
void write_text(const char* text);  // a zero-ended text to standard output

// Creates (or truncates) the file and writes the bytes: 0 when all were written, otherwise
// the DOS error code of the call that failed.
std::uint16_t write_file(const char* path, const void* bytes, std::uint16_t count);

// A DOS error code in words, for a message.
const char* dos_error_text(std::uint16_t code);

// Device information (IOCTL 4400h): is the handle the console, for input or output?
bool is_console_input(std::uint16_t handle);
bool is_console_output(std::uint16_t handle);

enum class Lookup : std::uint8_t { absent, found, too_long };

// The value of NAME in this program's environment (PSP:2Ch), copied zero-ended into
// value when it fits.
Lookup environment_value(const char* name, char* value, int capacity);

[[noreturn]] void exit_program(std::uint8_t status);

}  // namespace orv::dos
