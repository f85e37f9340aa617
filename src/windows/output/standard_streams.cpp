#include "windows/output/standard_streams.h"

#include <algorithm>
#include <string>

#include "windows/output/system_error.h"
#include "windows/output/wide.h"

namespace orv::windows_output {

namespace {

constexpr std::size_t LARGEST_WRITE = 1 << 20;

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// Writes total units in parts Windows takes at once; write(at, wanted, written) is one
// WriteFile or WriteConsoleW. A write that takes nothing and says no error is a fault, not
// a reason to try for ever.
template <typename Write>
DWORD write_in_parts(std::size_t total, Write write) {
  std::size_t at = 0;
  while (at < total) {
    const DWORD wanted = static_cast<DWORD>(std::min(total - at, LARGEST_WRITE));
    DWORD written = 0;
    if (write(at, wanted, written) == 0) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    at += written;
  }
  return 0;
}

DWORD write_to_console(HANDLE console, std::string_view text) {
  const std::wstring wide = to_wide(text);
  return write_in_parts(wide.size(), [&](std::size_t at, DWORD wanted, DWORD& written) {
    return WriteConsoleW(console, wide.data() + at, wanted, &written, nullptr);
  });
}

DWORD write_bytes(HANDLE handle, std::string_view bytes) {
  return write_in_parts(bytes.size(), [&](std::size_t at, DWORD wanted, DWORD& written) {
    return WriteFile(handle, bytes.data() + at, wanted, &written, nullptr);
  });
}

}  // namespace

DWORD write_whole(HANDLE handle, std::string_view text) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  return is_console(handle) ? write_to_console(handle, text) : write_bytes(handle, text);
}

void print_error_line(std::string_view text) {
  write_whole(GetStdHandle(STD_ERROR_HANDLE), "orvandelmuir: " + std::string(text) + "\n");
}

void report_output_failure(std::string_view output, DWORD error) {
  print_error_line("cannot write " + std::string(output) + ": " + system_error_text(error));
}

bool print_whole(std::string_view output, std::string_view text) {
  const DWORD error = write_whole(GetStdHandle(STD_OUTPUT_HANDLE), text);
  if (error != 0) report_output_failure(output, error);
  return error == 0;
}

}  // namespace orv::windows_output
