/*
 * Converts text between UTF-8 and UTF-16, calling Windows twice each way: first to measure, then
 * to fill a string of exactly that size.
 */
#include "windows/output/wide.h"

#include <windows.h>

#include <climits>

namespace orv::windows_output {

std::wstring to_wide(std::string_view utf8) {
  // The Windows calls take the length as an int and fail on zero, so empty text and text longer
  // than INT_MAX both come back empty.
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int length = static_cast<int>(utf8.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
  return wide;
}

std::string to_utf8(std::wstring_view wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int length = static_cast<int>(wide.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
  return utf8;
}

}  // namespace orv::windows_output
