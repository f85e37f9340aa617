// The profile's keys are written once, in src/profile/keys.h; the parser holds its table
// to them at compile time, and these tests hold the other places that name them.
#include "profile/keys.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/profile_text.h"
#include "support/source_files.h"

namespace orv::profile {
namespace {

std::vector<std::string> profile_keys() {
  return {std::begin(PROFILE_KEYS), std::end(PROFILE_KEYS)};
}

// Each match of the pattern's first group, in the order the lines hold them.
std::vector<std::string> matches(const std::vector<std::string>& lines, const std::regex& pattern) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) {
      found.push_back((*it)[1]);
    }
  }
  return found;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(ProfileKeys, TheFuzzerDictionaryNamesExactlyTheKeys) {
  const std::vector<std::string> lines =
      lines_of(testing::read_source_file("tests/fuzz/profile.dict"));
  EXPECT_EQ(matches(lines, std::regex("^key=\"([^\"]*)\"$")), profile_keys());
}

// The first column of the README's key table, every key in backquotes, some rows naming
// several keys.
TEST(ProfileKeys, TheReadmeKeyTableListsExactlyTheKeys) {
  std::vector<std::string> first_cells;
  bool in_table = false;
  for (const std::string& line : lines_of(testing::read_source_file("README.md"))) {
    if (line.rfind("| Key |", 0) == 0) {
      in_table = true;
    } else if (in_table && line.rfind("|", 0) != 0) {
      break;
    } else if (in_table) {
      first_cells.push_back(line.substr(0, line.find('|', 1)));
    }
  }
  EXPECT_EQ(matches(first_cells, std::regex("`([^`]*)`")), profile_keys());
}

TEST(ProfileKeys, TheWorkedExampleFileListsTheKeysInWrittenOrder) {
  std::vector<std::string> keys;
  for (const std::string& line : lines_of(testing::worked_example_profile())) {
    keys.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_EQ(keys, profile_keys());
}

}  // namespace
}  // namespace orv::profile
