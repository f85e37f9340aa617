#include "support/profile_text.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/source_files.h"

namespace orv::testing {

namespace {

const std::vector<std::string>& key_lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> kept;
    std::istringstream text(read_source_file("machines/worked-example.ini"));
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line[0] != '#') kept.push_back(line);
    }
    return kept;
  }();
  return lines;
}

std::string key_of(const std::string& line) {
  return line.substr(0, line.find_first_of(" ="));
}

// Every line of the profile, the one for `key` given by `line` (or left out when null).
std::string profile_replacing(const std::string& key, const std::string* line) {
  line_of(key);  // an unknown key is a mistake in the test
  std::string text;
  for (const std::string& kept : key_lines()) {
    if (key_of(kept) != key) {
      text += kept + "\n";
    } else if (line != nullptr) {
      text += *line + "\n";
    }
  }
  return text;
}

}  // namespace

std::string worked_example_profile() {
  std::string text;
  for (const std::string& line : key_lines()) text += line + "\n";
  return text;
}

int line_of(const std::string& key) {
  for (std::size_t i = 0; i < key_lines().size(); ++i) {
    if (key_of(key_lines()[i]) == key) return static_cast<int>(i) + 1;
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
