#include "windows/output/system_error.h"

#include <windows.h>

#include "windows/output/wide.h"

namespace orv::windows_output {

Fault system_fault(unsigned long error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text == nullptr ? L"" : text, length);
  LocalFree(text);
  for (wchar_t& c : message) {
    if (c == L'\r' || c == L'\n') c = L' ';
  }
  while (!message.empty() && (message.back() == L' ' || message.back() == L'.')) {
    message.pop_back();
  }
  if (message.empty()) return because("error " + std::to_string(error));
  return because(to_utf8(message));
}

}  // namespace orv::windows_output
