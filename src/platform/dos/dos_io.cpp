#include "platform/dos/dos_io.h"

#include "platform/dos/interrupt.h"

namespace orv::dos {

namespace {

constexpr std::uint16_t CHARACTER_DEVICE = 0x80;
constexpr std::uint16_t CONSOLE_INPUT = 0x01;
constexpr std::uint16_t CONSOLE_OUTPUT = 0x02;
constexpr std::uint16_t PSP_ENVIRONMENT = 0x2C;

std::uint16_t address_of(const void* pointer) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

bool device_bits_set(std::uint16_t handle, std::uint16_t bits) {
  Registers r;
  r.ax = 0x4400;
  r.bx = handle;
  r = dos_call(r);
  const std::uint16_t wanted = CHARACTER_DEVICE | bits;
  return !r.carry && (r.dx & wanted) == wanted;
}

// The environment holds NAME=VALUE entries, each zero-ended, and ends with an empty one.

// The offset just past "NAME=" when the entry at `at` is NAME's, else 0.
std::uint16_t value_start(std::uint16_t segment, std::uint16_t at, const char* name) {
  for (; *name != '\0'; ++name, ++at) {
    if (far_peek(segment, at) != static_cast<std::uint8_t>(*name)) return 0;
  }
  return far_peek(segment, at) == '=' ? static_cast<std::uint16_t>(at + 1) : 0;
}

std::uint16_t next_entry(std::uint16_t segment, std::uint16_t at) {
  while (far_peek(segment, at) != 0) ++at;
  return static_cast<std::uint16_t>(at + 1);
}

Lookup copy_value(std::uint16_t segment, std::uint16_t at, char* value, int capacity) {
  int length = 0;
  for (; far_peek(segment, at) != 0; ++at) {
    if (length + 1 >= capacity) return Lookup::too_long;
    value[length++] = static_cast<char>(far_peek(segment, at));
  }
  value[length] = '\0';
  return Lookup::found;
}

}  // namespace

std::uint16_t write_handle(std::uint16_t handle, const char* bytes, std::uint16_t count) {
  Registers r;
  r.ax = 0x4000;
  r.bx = handle;
  r.cx = count;
  r.dx = address_of(bytes);
  r = dos_call(r);
  if (r.carry) return r.ax;
  return r.ax == count ? 0 : DISK_FULL;
}

void write_text(const char* text) {
  std::uint16_t count = 0;
  while (text[count] != '\0') ++count;
  write_handle(STANDARD_OUTPUT, text, count);
}

std::uint16_t write_file(const char* path, const void* bytes, std::uint16_t count) {
  Registers r;
  r.ax = 0x3C00;
  r.dx = address_of(path);
  r = dos_call(r);
  if (r.carry) return r.ax;
  const std::uint16_t handle = r.ax;
  std::uint16_t error = write_handle(handle, static_cast<const char*>(bytes), count);
  r = Registers{};
  r.ax = 0x3E00;
  r.bx = handle;
  r = dos_call(r);
  if (error == 0 && r.carry) error = r.ax;
  return error;
}

const char* dos_error_text(std::uint16_t code) {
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
    case DISK_FULL:
      return "disk full";
    default:
      return "DOS error";
  }
}

bool is_console_input(std::uint16_t handle) {
  return device_bits_set(handle, CONSOLE_INPUT);
}
bool is_console_output(std::uint16_t handle) {
  return device_bits_set(handle, CONSOLE_OUTPUT);
}

Lookup environment_value(const char* name, char* value, int capacity) {
  const std::uint16_t segment = far_peek_word(program_segment(), PSP_ENVIRONMENT);
  if (segment == 0) return Lookup::absent;
  for (std::uint16_t at = 0; far_peek(segment, at) != 0; at = next_entry(segment, at)) {
    const std::uint16_t start = value_start(segment, at, name);
    if (start != 0) return copy_value(segment, start, value, capacity);
  }
  return Lookup::absent;
}

[[noreturn]] void exit_program(std::uint8_t status) {
  Registers r;
  r.ax = word_of(0x4C, status);
  dos_call(r);
  __builtin_unreachable();
}

}  // namespace orv::dos
