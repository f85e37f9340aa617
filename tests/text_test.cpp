#include "base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

// A text keeps its first CAPACITY characters whichever way it grows past them: a literal,
// an appended text, a character.
TEST(Text, GrowthPastTheCapacityKeepsTheFirstCharacters) {
  const std::string long_literal = std::string(79, 'a') + "bcd";
  const Text from_literal(long_literal.c_str());
  EXPECT_EQ(from_literal.view(), std::string(79, 'a') + "b");

  Text appended = Text::repeated('x', 78);
  appended.append(Text("yz!"));
  EXPECT_EQ(appended.view(), std::string(78, 'x') + "yz");
  appended.append('?');
  EXPECT_EQ(appended.length(), Text::CAPACITY);
  EXPECT_EQ((Text("ab") + Text("cd")).view(), "abcd");
}

// A slice is clipped to the text at both ends.
TEST(Text, SliceIsClippedToTheText) {
  const Text text("report");
  const struct {
    int start;
    int count;
    const char* slice;
  } cases[] = {
      {0, 3, "rep"}, {2, 10, "port"}, {-2, 4, "re"}, {6, 2, ""},
      {9, 2, ""},    {1, 0, ""},      {3, -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text.slice(c.start, c.count).view(), c.slice) << c.start << "," << c.count;
  }
}

}  // namespace
}  // namespace orv
