#include "message/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

struct Shown {
  std::string bytes;
  std::string shown;
};

TEST(Printable, ControlsFormatCharactersAndInvalidUtf8AreEscapedAndEverythingElseKept) {
  const Shown cases[] = {
      {"plain/path.bin", "plain/path.bin"},
      {"tab\tnew\nline\r", "tab\\x09new\\x0Aline\\x0D"},
      {std::string("nul\0", 4), "nul\\x00"},
      {"\x1B[2J", "\\x1B[2J"},
      {"del\x7F", "del\\x7F"},
      // C1 controls as UTF-8: U+0080, U+009B (CSI), U+009F; U+00A0 is the first printable.
      {"\xC2\x80\xC2\x9B"
       "2J\xC2\x9F\xC2\xA0",
       "\\xC2\\x80\\xC2\\x9B2J\\xC2\\x9F\xC2\xA0"},
      // Raw C1 bytes are no UTF-8 at all.
      {"\x9B"
       "2J\x84",
       "\\x9B2J\\x84"},
      // Format characters: U+202E (right-to-left override), U+200E, U+FEFF, U+00AD, the
      // tag U+E0041; beside them U+2010, U+202F and U+2065 are kept.
      {"a\xE2\x80\xAE"
       "b\xE2\x80\x8E\xEF\xBB\xBF\xC2\xAD\xF3\xA0\x81\x81",
       "a\\xE2\\x80\\xAEb\\xE2\\x80\\x8E\\xEF\\xBB\\xBF\\xC2\\xAD\\xF3\\xA0\\x81\\x81"},
      {"\xE2\x80\x90\xE2\x80\xAF\xE2\x81\xA5", "\xE2\x80\x90\xE2\x80\xAF\xE2\x81\xA5"},
      {"caf\xC3\xA9 \xE2\x95\x94 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x95\x94 \xF0\x9F\x98\x80"},
      // Broken sequences: a lone lead, a lead cut short, overlong forms, a surrogate,
      // beyond U+10FFFF, bytes that never start a character.
      {"\xC3", "\\xC3"},
      {"\xE2\x95x", "\\xE2\\x95x"},
      {"\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xF8\xFF", "\\xF8\\xFF"},
  };
  for (const Shown& text : cases) {
    EXPECT_EQ(printable(text.bytes), text.shown) << text.shown;
  }
}

// ASCII is tested eight bytes at a time: each byte at the edges of the printable range is
// told apart wherever it stands in a long text, in a word or in the bytes after the last.
TEST(Printable, EveryPlaceInALongTextTellsTheEdgesOfPrintableAscii) {
  const Shown edges[] = {{"\x1F", "\\x1F"}, {" ", " "},        {"~", "~"},
                         {"\x7F", "\\x7F"}, {"\x80", "\\x80"}, {std::string(1, '\0'), "\\x00"}};
  for (std::size_t at = 0; at < 19; ++at) {
    for (const Shown& edge : edges) {
      const std::string before(at, 'a');
      const std::string after(18 - at, 'z');
      EXPECT_EQ(printable(before + edge.bytes + after), before + edge.shown + after)
          << edge.shown << " at " << at;
    }
  }
}

TEST(Printable, CuttingNeverSplitsACharacter) {
  const std::string text = "ab\xC3\xA9\xE2\x95\x94";  // a, b, e acute (2 bytes), a corner (3)
  const std::size_t ends[] = {0, 1, 2, 2, 4, 4, 4, 7, 7};
  for (std::size_t limit = 0; limit < std::size(ends); ++limit) {
    EXPECT_EQ(cut_between_characters(text, limit).size(), ends[limit]) << limit;
  }
  // A broken byte is a character of its own.
  EXPECT_EQ(cut_between_characters("a\xC3"
                                   "b",
                                   2),
            "a\xC3");
}

}  // namespace
}  // namespace orv
