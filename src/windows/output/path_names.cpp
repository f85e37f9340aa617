#include "windows/output/path_names.h"

#include <algorithm>
#include <array>

namespace orv::windows_output {

namespace {

// The superscript digits Windows reserves after COM and LPT, in UTF-8.
constexpr std::array<std::string_view, 3> SUPERSCRIPT_DIGITS = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

std::string in_capitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return capitals;
}

bool is_separator(char c) {
  return c == '\\' || c == '/';
}

bool is_drive(std::string_view text) {
  return text.size() >= 2 && text[1] == ':' &&
         ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// COM1, LPT9, COM¹: the port's word and one digit or superscript digit.
bool is_port(const std::string& name, std::string_view word) {
  if (!name.starts_with(word)) return false;
  const std::string_view number = std::string_view(name).substr(word.size());
  if (number.size() == 1) return number[0] >= '0' && number[0] <= '9';
  return std::find(SUPERSCRIPT_DIGITS.begin(), SUPERSCRIPT_DIGITS.end(), number) !=
         SUPERSCRIPT_DIGITS.end();
}

// The device a name in a folder stands for: the name's part before any extension or
// stream, once the blanks and dots at its end are dropped.
PathName reserved_name(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.remove_suffix(1);
  name = name.substr(0, name.find_first_of(".:"));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::string device = in_capitals(name);
  if (device == "CON" || device == "CONIN$" || device == "CONOUT$") {
    return {NamedKind::console, "the console"};
  }
  if (device == "NUL") return {NamedKind::null_device, "the null device NUL"};
  if (device == "PRN") return {NamedKind::port, "the printer PRN"};
  if (device == "AUX") return {NamedKind::port, "the auxiliary port AUX"};
  if (is_port(device, "COM")) return {NamedKind::port, "the serial port " + device};
  if (is_port(device, "LPT")) return {NamedKind::port, "the printer port " + device};
  return {};
}

// The last name of a path: after its last separator, or after a drive ("C:com1").
std::string_view last_name(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string_view::npos) return path.substr(separator + 1);
  return is_drive(path) ? path.substr(2) : path;
}

PathName in_device_namespace(std::string_view path, std::string_view rest) {
  const std::size_t separator = rest.find_first_of("\\/");
  const std::string first = in_capitals(rest.substr(0, separator));
  const bool has_folders = separator != std::string_view::npos;
  if ((is_drive(first) && first.size() == 2 && has_folders) || first == "UNC" ||
      (first.starts_with("VOLUME{") && has_folders)) {
    return reserved_name(last_name(path));
  }
  if (first == "PIPE" && has_folders && separator + 1 < rest.size()) {
    return {NamedKind::pipe, "a pipe"};
  }
  if (!has_folders) {
    const PathName device = reserved_name(first);
    if (device.kind != NamedKind::file) return device;
  }
  return {NamedKind::device, "a device"};
}

}  // namespace

PathName name_of_path(std::string_view path) {
  for (const std::string_view prefix : {"\\\\.\\", "\\\\?\\", "\\??\\"}) {
    const bool named = path.size() > prefix.size() &&
                       std::equal(prefix.begin(), prefix.end(), path.begin(), [](char a, char b) {
                         return a == b || (is_separator(a) && is_separator(b));
                       });
    if (named) return in_device_namespace(path, path.substr(prefix.size()));
  }
  return reserved_name(last_name(path));
}

}  // namespace orv::windows_output
