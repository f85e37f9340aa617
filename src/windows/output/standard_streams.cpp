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
std::optional<Fault> write_in_parts(std::size_t total, Write write) {
  std::size_t at = 0;
  while (at < total) {
    const DWORD wanted = static_cast<DWORD>(std::min(total - at, LARGEST_WRITE));
    DWORD written = 0;
    if (write(at, wanted, written) == 0) return system_fault(GetLastError());
    if (written == 0) return system_fault(ERROR_WRITE_FAULT);
    at += written;
  }
  return std::nullopt;
}

std::optional<Fault> write_to_console(HANDLE console, std::string_view text) {
  const std::wstring wide = to_wide(text);
  return write_in_parts(wide.size(), [&](std::size_t at, DWORD wanted, DWORD& written) {
    return WriteConsoleW(console, wide.data() + at, wanted, &written, nullptr);
  });
}

std::optional<Fault> write_bytes(HANDLE handle, std::string_view bytes) {
  return write_in_parts(bytes.size(), [&](std::size_t at, DWORD wanted, DWORD& written) {
    return WriteFile(handle, bytes.data() + at, wanted, &written, nullptr);
  });
}

}  // namespace

std::optional<Fault> write_whole(HANDLE handle, std::string_view text) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    return system_fault(ERROR_INVALID_HANDLE);
  }
  return is_console(handle) ? write_to_console(handle, text) : write_bytes(handle, text);
}

}  // namespace orv::windows_output
