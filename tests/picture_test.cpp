// The picture of the screen: the font reader on small fixture fonts, the drawing on a
// font of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/picture/console_font.h"
#include "front/picture/screen_picture.h"

namespace orv::linux_host {
namespace {

using simulated::Cell;
using simulated::Screen;

// ---- Fonts ---------------------------------------------------------------------------

// A PSF1 font of 256 glyphs, glyph n's rows all n, with (in modes 2, 4 and 6) a Unicode
// table that gives glyph n the characters of table[n] (and glyph 1 also a combining
// sequence, which is skipped).
std::string psf1_font(const std::vector<std::vector<char16_t>>& table, char mode = 0x02) {
  const bool with_table = (mode & 0x06) != 0;
  std::string bytes = {0x36, 0x04, mode, 16};
  for (int glyph = 0; glyph < 256; ++glyph) bytes.append(16, static_cast<char>(glyph));
  const auto word = [&](char16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
  };
  for (int glyph = 0; with_table && glyph < 256; ++glyph) {
    if (glyph < static_cast<int>(table.size())) {
      for (const char16_t character : table[static_cast<std::size_t>(glyph)]) word(character);
    }
    if (glyph == 1) {
      word(0xFFFE);
      word(u'e');
      word(0x0301);
    }
    word(0xFFFF);
  }
  return bytes;
}

std::string le32(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A PSF2 font of two glyphs of the given size with a UTF-8 table: glyph 0 "A", glyph 1 "═".
std::string psf2_font(std::uint32_t width, std::uint32_t height) {
  const std::uint32_t glyph_bytes = (width + 7) / 8 * height;
  std::string bytes = "\x72\xB5\x4A\x86" + le32(0) + le32(32) + le32(1) + le32(2) +
                      le32(glyph_bytes) + le32(height) + le32(width);
  bytes.append(glyph_bytes, '\x11');
  bytes.append(glyph_bytes, '\x22');
  bytes += "A\xFF\xE2\x95\x90\xFF";
  return bytes;
}

// Mode 2 says the font has a table; 4, that its table holds sequences too; 6 says both.
TEST(ConsoleFont, Psf1GlyphsFoundThroughTheUnicodeTable) {
  for (const char mode : {0x02, 0x04, 0x06}) {
    SCOPED_TRACE(::testing::Message() << "mode " << int{mode});
    const picture::FontReading reading =
        picture::parse_console_font(psf1_font({{}, {u'A', u'\u263A'}, {u'\u2550'}}, mode));
    ASSERT_EQ(reading.fault, "");
    ASSERT_EQ(reading.font.glyphs.size(), 256u);
    for (const auto& [character, glyph] :
         {std::pair<char32_t, int>{U'A', 1}, {U'\u263A', 1}, {U'\u2550', 2}}) {
      const picture::GlyphRows* rows = picture::find_glyph(reading.font, character);
      ASSERT_NE(rows, nullptr);
      EXPECT_EQ((*rows)[0], glyph);
      EXPECT_EQ((*rows)[15], glyph);
    }
    EXPECT_EQ(picture::find_glyph(reading.font, U'e'), nullptr)
        << "a combining sequence is no character";
    EXPECT_EQ(picture::find_glyph(reading.font, U'B'), nullptr);
  }
}

TEST(ConsoleFont, Psf2GlyphsFoundThroughTheUnicodeTable) {
  const picture::FontReading reading = picture::parse_console_font(psf2_font(8, 16));
  ASSERT_EQ(reading.fault, "");
  ASSERT_NE(picture::find_glyph(reading.font, U'\u2550'), nullptr);
  EXPECT_EQ((*picture::find_glyph(reading.font, U'\u2550'))[3], 0x22);
  EXPECT_EQ((*picture::find_glyph(reading.font, U'A'))[3], 0x11);
}

TEST(ConsoleFont, BytesThatAreNoUsableFont) {
  const std::string font = psf1_font({{u'A'}});
  const struct {
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"", "not a PSF console font"},
      {"hello, world", "not a PSF console font"},
      {psf1_font({{u'A'}}, 0x00), "the font has no Unicode table"},
      {font.substr(0, 1000), "the font is cut short"},
      // The last glyph's entry in the table without its end mark.
      {font.substr(0, font.size() - 2), "the font's Unicode table is cut short"},
      {psf2_font(8, 16).substr(0, psf2_font(8, 16).size() - 1),
       "the font's Unicode table is cut short"},
      {psf2_font(8, 14), "not a font of 8 x 16 glyphs"},
      {psf2_font(9, 16), "not a font of 8 x 16 glyphs"},
  };
  for (const auto& c : cases) EXPECT_EQ(picture::parse_console_font(c.bytes).fault, c.fault);
}

// ---- Drawing -------------------------------------------------------------------------

// Glyph 1 draws every pixel; 'A' and U+2500 (C4h, a line glyph) are glyph 1. Glyph 2
// draws only its first column; U+2514 (C0h, a line glyph too) is glyph 2. Nothing else is
// in the table.
picture::ConsoleFont solid_font() {
  picture::FontReading reading =
      picture::parse_console_font(psf1_font({{}, {u'A', u'\u2500'}, {u'\u2514'}}));
  reading.font.glyphs[1].fill(0xFF);
  reading.font.glyphs[2].fill(0x80);
  return reading.font;
}

constexpr monitor::Rgb BLACK_RGB{0, 0, 0};
constexpr monitor::Rgb BLUE_RGB{0x00, 0x00, 0xAA};
constexpr monitor::Rgb YELLOW_RGB{0xFF, 0xFF, 0x55};

TEST(ScreenPicture, CellsOfNineBySixteenAndTheNinthColumnOfLineGlyphs) {
  Screen screen;
  screen.cells[0][0] = Cell{'A', 0x1E};   // yellow on blue, not a line glyph
  screen.cells[0][1] = Cell{0xC4, 0x1E};  // ─, a line glyph
  screen.cells[0][3] = Cell{0xC0, 0x1E};  // └, a line glyph lit only in its first column
  screen.cells[24][79] = Cell{'A', 0x1E};
  const picture::ScreenPicture picture = picture::draw_screen(screen, solid_font(), MONITOR_COLOUR);
  ASSERT_EQ(picture.shades.size(), 720u * 400u);
  for (int y = 0; y < 16; ++y) {
    EXPECT_EQ(picture.at(0, y), YELLOW_RGB);
    EXPECT_EQ(picture.at(7, y), YELLOW_RGB);
    EXPECT_EQ(picture.at(8, y), BLUE_RGB) << "the ninth column of A is its background";
    EXPECT_EQ(picture.at(9 + 8, y), YELLOW_RGB) << "the ninth column of a line repeats";
    EXPECT_EQ(picture.at(18, y), BLACK_RGB) << "a blank in 7 on 0";
    EXPECT_EQ(picture.at(27, y), YELLOW_RGB);
    EXPECT_EQ(picture.at(27 + 8, y), BLUE_RGB) << "the ninth column repeats the eighth";
    EXPECT_EQ(picture.at(711, 384 + y), YELLOW_RGB) << "the last cell";
    EXPECT_EQ(picture.at(719, 384 + y), BLUE_RGB);
  }
}

TEST(ScreenPicture, GlyphTheFontLacksIsABoxNeverABlank) {
  Screen screen;
  screen.cells[0][0] = Cell{0x01, 0x07};  // ☺, not in the font
  const picture::ScreenPicture picture = picture::draw_screen(screen, solid_font(), MONITOR_COLOUR);
  int lit = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 9; ++x) lit += picture.at(x, y) == BLACK_RGB ? 0 : 1;
  }
  EXPECT_GT(lit, 16);
  EXPECT_LT(lit, 9 * 16) << "a box, not a solid block";
}

TEST(ScreenPicture, MonochromeMonitorInItsPhosphorWithUnderline) {
  Screen screen;
  screen.mode = 7;
  screen.cells[0][0] = Cell{' ', 0x01};  // an underlined blank
  screen.cells[0][1] = Cell{'A', 0x0F};  // bright
  screen.cells[0][2] = Cell{' ', 0x70};  // reverse
  screen.cells[0][3] = Cell{'A', 0x10};  // invisible
  const picture::ScreenPicture picture = picture::draw_screen(screen, solid_font(), MONITOR_AMBER);
  const monitor::Rgb amber{0xCC, 0x88, 0x00};
  const monitor::Rgb bright_amber{0xFF, 0xBB, 0x33};
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(picture.at(x, 14), amber) << "underline, column " << x;
    EXPECT_EQ(picture.at(x, 13), BLACK_RGB);
  }
  EXPECT_EQ(picture.at(9 + 3, 5), bright_amber);
  EXPECT_EQ(picture.at(18 + 3, 5), amber);
  EXPECT_EQ(picture.at(27 + 3, 5), BLACK_RGB);
}

}  // namespace
}  // namespace orv::linux_host
