#include "windows/output/standard_streams.h"

#include <algorithm>
#include <string>

#include "windows/output/system_error.h"
#include "windows/text/wide.h"

namespace orv::windows_output {

namespace {

constexpr std::size_t LARGEST_WRITE = 1 << 20;

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

DWORD write_to_console(HANDLE console, std::string_view text) {
  const std::wstring wide = windows_text::to_wide(text);
  std::size_t at = 0;
  while (at < wide.size()) {
    const DWORD wanted = static_cast<DWORD>(std::min(wide.size() - at, LARGEST_WRITE));
    DWORD written = 0;
    if (WriteConsoleW(console, wide.data() + at, wanted, &written, nullptr) == 0) {
      return GetLastError();
    }
    at += written;
  }
  return 0;
}

DWORD write_bytes(HANDLE handle, std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const DWORD wanted = static_cast<DWORD>(std::min(bytes.size() - at, LARGEST_WRITE));
    DWORD written = 0;
    if (WriteFile(handle, bytes.data() + at, wanted, &written, nullptr) == 0) {
      return GetLastError();
    }
    at += written;
  }
  return 0;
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
