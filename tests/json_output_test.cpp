// --format=json read back by a real JSON parser (jq): the profile is one object of the same
// keys and values as the text profile of the same machine, numbers as JSON numbers; the
// list is an array of the shipped machines' names and descriptions.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "support/command_run.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

std::string program() {
  return std::getenv("ORV_PROGRAM");
}

// The lines of a command's output.
std::map<std::string, std::string> pairs_of(const std::string& command, char separator) {
  const testing::CommandRun run = testing::run_command(command);
  EXPECT_EQ(run.status, 0) << command;
  std::map<std::string, std::string> pairs;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(separator);
    if (line.empty() || line[0] == '#' || at == std::string::npos) continue;
    pairs[line.substr(0, at)] = line.substr(at + 1);
  }
  return pairs;
}

// A value of the text profile is a number when it is decimal digits or 0x and hex digits.
bool is_number(const std::string& text) {
  const bool hex = text.starts_with("0x");
  const std::string digits = hex ? text.substr(2) : text;
  return !digits.empty() &&
         digits.find_first_not_of(hex ? "0123456789ABCDEF" : "0123456789") == std::string::npos;
}

// The value as JSON holds it: a number in decimal, anything else as it is.
std::string as_json_value(const std::string& text) {
  if (!is_number(text)) return text;
  return std::to_string(std::strtoul(text.c_str(), nullptr, text.starts_with("0x") ? 16 : 10));
}

TEST(JsonOutput, ProfileIsTheSameMachineAsTheTextProfile) {
  for (const fs::directory_entry& entry :
       fs::directory_iterator(testing::source_path("machines"))) {
    if (entry.path().extension() != ".ini") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string describe =
        "'" + program() + "' -m '" + entry.path().string() + "' --describe";
    const std::map<std::string, std::string> text = pairs_of(describe + " | sed 's/ = /=/'", '=');
    const std::map<std::string, std::string> json =
        pairs_of(describe + " --format=json | jq -r 'to_entries[] | \"\\(.key)=\\(.value)\"'", '=');
    const std::map<std::string, std::string> types = pairs_of(
        describe + " --format=json | jq -r 'to_entries[] | \"\\(.key)=\\(.value|type)\"'", '=');
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(json.size(), text.size());
    for (const auto& [key, value] : text) {
      EXPECT_EQ(json.at(key), as_json_value(value)) << key;
      EXPECT_EQ(types.at(key), is_number(value) ? "number" : "string") << key;
    }
  }
}

TEST(JsonOutput, ListIsAnArrayOfNamesAndDescriptions) {
  const std::map<std::string, std::string> listed =
      pairs_of("'" + program() +
                   "' --list-machines --format=json | jq -r '.[] | \"\\(.name)=\\(.description)\"'",
               '=');
  const std::map<std::string, std::string> text =
      pairs_of("'" + program() + "' --list-machines | sed 's/  */=/'", '=');
  EXPECT_EQ(listed, text);
  EXPECT_GT(listed.size(), 20u);
}

}  // namespace
}  // namespace orv
