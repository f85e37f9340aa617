#include "base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

// A text keeps its first TEXT_CAPACITY characters whichever way it grows past them: a
// string, a repeated character, an appended text, appended bytes, a character.
TEST(Text, GrowthPastTheCapacityKeepsTheFirstCharacters) {
  const std::string long_literal = std::string(79, 'a') + "bcd";
  EXPECT_EQ(text_view(text_of(long_literal.c_str())), std::string(79, 'a') + "b");
  EXPECT_EQ(text_view(text_repeated('r', 90)), std::string(TEXT_CAPACITY, 'r'));
  EXPECT_EQ(text_view(text_repeated('r', -1)), "");

  Text appended = text_repeated('x', 78);
  const Text tail = text_of("yz!");
  text_append(&appended, &tail);
  EXPECT_EQ(text_view(appended), std::string(78, 'x') + "yz");
  text_append_char(&appended, '?');
  EXPECT_EQ(appended.length, TEXT_CAPACITY);

  Text bytes = text_repeated('x', 77);
  text_append_chars(&bytes, "12345", 5);
  EXPECT_EQ(text_view(bytes), std::string(77, 'x') + "123");
  text_append_chars(&bytes, "4", -1);
  EXPECT_EQ(bytes.length, TEXT_CAPACITY);

  Text joined = text_of("ab");
  text_append(&joined, &joined);
  EXPECT_EQ(text_view(joined), "abab");
}

// A slice is clipped to the text at both ends.
TEST(Text, SliceIsClippedToTheText) {
  const Text text = text_of("report");
  const struct {
    int start;
    int count;
    const char* slice;
  } cases[] = {
      {0, 3, "rep"}, {2, 10, "port"}, {-2, 4, "re"}, {6, 2, ""},
      {9, 2, ""},    {1, 0, ""},      {3, -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_view(text_slice(&text, c.start, c.count)), c.slice) << c.start << "," << c.count;
  }
}

// Texts are equal by their characters up to their length, whatever lies beyond it.
TEST(Text, EqualityIsOfTheCharactersWithinTheLength) {
  Text left = text_of("disk");
  Text right = text_of("diskette");
  EXPECT_FALSE(text_equal(&left, &right));
  right.length = 4;
  EXPECT_TRUE(text_equal(&left, &right));
  EXPECT_TRUE(left == right);
  right.chars[3] = 'c';
  EXPECT_FALSE(left == right);
  EXPECT_TRUE(text_of("") == text_repeated('x', 0));
}

}  // namespace
}  // namespace orv
