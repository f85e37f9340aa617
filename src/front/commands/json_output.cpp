#include "front/commands/json_output.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "escaping/printable.h"
#include "profile/writer.h"

namespace orv::commands {

namespace {

// A JSON string of the text made printable first, so that it is valid UTF-8 without
// control characters; left are the quote and the backslash to escape.
std::string json_string(std::string_view text) {
  std::string json = "\"";
  for (const char c : printable(text)) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + "\"";
}

// A number as a profile writes it, decimal or 0x hex, in decimal; "" for any other value.
std::string json_number(std::string_view value) {
  const bool hex = value.starts_with("0x");
  const std::string_view digits = hex ? value.substr(2) : value;
  const std::string_view allowed = hex ? "0123456789ABCDEFabcdef" : "0123456789";
  if (digits.empty() || digits.find_first_not_of(allowed) != std::string_view::npos) return "";
  return std::to_string(std::strtoul(std::string(digits).c_str(), nullptr, hex ? 16 : 10));
}

}  // namespace

std::string profile_json(const Machine& machine) {
  const std::string text = profile::profile_text(machine, {});
  std::string json;
  // The profile's lines, split by hand: a string stream would bring the standard library's
  // locales into the program, and their start-up into every run.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    const std::size_t equals = line.find(" = ");
    if (line.starts_with("#") || equals == std::string_view::npos) continue;
    const std::string_view value = line.substr(equals + 3);
    const std::string number = json_number(value);
    json += (json.empty() ? "{\n  " : ",\n  ") + json_string(line.substr(0, equals)) + ": " +
            (number.empty() ? json_string(value) : number);
  }
  return json + "\n}\n";
}

std::string machines_json(const std::vector<ShippedMachine>& machines) {
  std::string json = "[";
  for (const ShippedMachine& machine : machines) {
    json += (json.size() == 1 ? "\n  " : ",\n  ") + std::string("{\"name\": ") +
            json_string(machine.name) + ", \"description\": " + json_string(machine.description) +
            "}";
  }
  return json + (machines.empty() ? "]\n" : "\n]\n");
}

}  // namespace orv::commands
