#include "support/profile_text.h"

#include <iterator>
#include <stdexcept>

namespace orv::testing {

namespace {

constexpr const char* WORKED_EXAMPLE_VALUES[] = {
    "0xFC", "0x01",  "0x44", "640", "1", "0x60", "ega",   "3",          "3.30",
    "3072", "80286", "no",   "512", "4", "2867", "10405", "1988-09-28",
};
static_assert(std::size(WORKED_EXAMPLE_VALUES) == std::size(KEY_ORDER));

// Every line of the profile, the one for `key` given by `line` (or left out when null).
std::string profile_replacing(const std::string& key, const std::string* line) {
  line_of(key);  // an unknown key is a mistake in the test
  std::string text;
  for (std::size_t i = 0; i < std::size(KEY_ORDER); ++i) {
    if (key == KEY_ORDER[i]) {
      if (line != nullptr) text += *line + "\n";
    } else {
      text += std::string(KEY_ORDER[i]) + " = " + WORKED_EXAMPLE_VALUES[i] + "\n";
    }
  }
  return text;
}

}  // namespace

std::string worked_example_profile() {
  return profile_with("date", "1988-09-28");
}

int line_of(const std::string& key) {
  for (std::size_t i = 0; i < std::size(KEY_ORDER); ++i) {
    if (key == KEY_ORDER[i]) return static_cast<int>(i) + 1;
  }
  throw std::invalid_argument("no such key in the worked example profile: " + key);
}

std::string profile_with_line(const std::string& key, const std::string& line) {
  return profile_replacing(key, &line);
}

std::string profile_with(const std::string& key, const std::string& value) {
  return profile_with_line(key, key + " = " + value);
}

std::string profile_without(const std::string& key) {
  return profile_replacing(key, nullptr);
}

}  // namespace orv::testing
