// The picture of the screen: the font reader on small fixture fonts, the drawing on a
// font of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "front/picture/console_font.h"
#include "front/picture/screen_picture.h"

namespace orv::picture {
namespace {

using simulated::Cell;
using simulated::Screen;

// ---- Fonts ---------------------------------------------------------------------------

// A PSF1 font of 256 glyphs of the given height, glyph n's rows all n, with (in modes 2, 4
// and 6) a Unicode table that gives glyph n the characters of table[n] (and glyph 1 also a
// combining sequence, which is skipped).
std::string psf1_font(const std::vector<std::vector<char16_t>>& table, char mode = 0x02,
                      int height = 16) {
  const bool with_table = (mode & 0x06) != 0;
  std::string bytes = {0x36, 0x04, mode, static_cast<char>(height)};
  for (int glyph = 0; glyph < 256; ++glyph) {
    bytes.append(static_cast<std::size_t>(height), static_cast<char>(glyph));
  }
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
        picture::parse_console_font(psf1_font({{}, {u'A', u'\u263A'}, {u'\u2550'}}, mode), 16);
    ASSERT_TRUE(reading) << reading.fault().cause;
    ASSERT_EQ(reading->glyphs.size(), 256u);
    for (const auto& [character, glyph] :
         {std::pair<char32_t, int>{U'A', 1}, {U'\u263A', 1}, {U'\u2550', 2}}) {
      const picture::GlyphRows* rows = picture::find_glyph(*reading, character);
      ASSERT_NE(rows, nullptr);
      EXPECT_EQ((*rows)[0], glyph);
      EXPECT_EQ((*rows)[15], glyph);
    }
    EXPECT_EQ(picture::find_glyph(*reading, U'e'), nullptr)
        << "a combining sequence is no character";
    EXPECT_EQ(picture::find_glyph(*reading, U'B'), nullptr);
  }
}

// Each height of the adapters' cells; the rows past the font's height stay blank.
TEST(ConsoleFont, Psf2GlyphsFoundThroughTheUnicodeTable) {
  for (const int height : {8, 14, 16}) {
    SCOPED_TRACE(height);
    const picture::FontReading reading =
        picture::parse_console_font(psf2_font(8, static_cast<std::uint32_t>(height)), height);
    ASSERT_TRUE(reading) << reading.fault().cause;
    EXPECT_EQ(reading->height, height);
    ASSERT_NE(picture::find_glyph(*reading, U'\u2550'), nullptr);
    const picture::GlyphRows& line = *picture::find_glyph(*reading, U'\u2550');
    EXPECT_EQ(line[static_cast<std::size_t>(height - 1)], 0x22);
    EXPECT_EQ(line[15], height == 16 ? 0x22 : 0x00);
    EXPECT_EQ((*picture::find_glyph(*reading, U'A'))[3], 0x11);
  }
}

TEST(ConsoleFont, BytesThatAreNoUsableFont) {
  const std::string font = psf1_font({{u'A'}});
  const struct {
    std::string bytes;
    int height;
    std::string_view fault;
  } cases[] = {
      {"", 16, "not a PSF console font"},
      {"hello, world", 16, "not a PSF console font"},
      {psf1_font({{u'A'}}, 0x00), 16, "the font has no Unicode table"},
      {font.substr(0, 1000), 16, "the font is cut short"},
      // The last glyph's entry in the table without its end mark.
      {font.substr(0, font.size() - 2), 16, "the font's Unicode table is cut short"},
      {psf2_font(8, 16).substr(0, psf2_font(8, 16).size() - 1), 16,
       "the font's Unicode table is cut short"},
      // A font of another height than the cells it is asked for.
      {psf2_font(8, 14), 16, "not a font of 8 x 16 glyphs"},
      {psf2_font(8, 16), 14, "not a font of 8 x 14 glyphs"},
      {psf1_font({{u'A'}}, 0x02, 14), 8, "not a font of 8 x 8 glyphs"},
      {psf2_font(9, 16), 16, "not a font of 8 x 16 glyphs"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(picture::parse_console_font(c.bytes, c.height).fault().cause, c.fault);
  }
}

// ---- Drawing -------------------------------------------------------------------------

// Glyph 1 draws every pixel: 'A', the line glyphs U+2500, U+2514 and U+2580 (C4h, C0h and
// DFh, the first and the last of them), and U+2510 and U+03B1 (BFh and E0h, on either side
// of them). Glyph 2 draws only its first column; U+251C (C3h, a line glyph too) is glyph 2.
// Glyph 3, 'B', draws only its top left and bottom right pixels. Nothing else is in the
// table.
picture::ConsoleFont test_font(int height = 16) {
  picture::FontReading reading = picture::parse_console_font(
      psf1_font(
          {{}, {u'A', u'\u2500', u'\u2514', u'\u2580', u'\u2510', u'\u03B1'}, {u'\u251C'}, {u'B'}},
          0x02, height),
      height);
  reading->glyphs[1].fill(0xFF);
  reading->glyphs[2].fill(0x80);
  reading->glyphs[3].fill(0x00);
  reading->glyphs[3][0] = 0x80;
  reading->glyphs[3][static_cast<std::size_t>(height - 1)] = 0x01;
  return *reading;
}

constexpr monitor::Rgb BLACK_RGB{0, 0, 0};

std::uint8_t shade(const picture::ScreenPicture& picture, int x, int y) {
  return picture.shades[static_cast<std::size_t>(y * picture.width + x)];
}

// Each adapter in its own cells: the picture's size, the glyph's eight columns and the
// ninth where there is one (the background, but the eighth repeated for the line glyphs
// C0h to DFh), each scan line shown line_repeat times, and mode 7's underline on the
// second row from the bottom.
TEST(ScreenPicture, EachAdapterInItsOwnCells) {
  const struct {
    Adapter adapter;
    std::uint8_t mode;
    int width, height;
    picture::CellGeometry cells;
  } cases[] = {
      {ADAPTER_MDA, 7, 720, 350, {9, 14, 1}},     {ADAPTER_CGA, 3, 640, 400, {8, 8, 2}},
      {ADAPTER_EGA, 3, 640, 400, {8, 8, 2}},      {ADAPTER_EGA, 7, 720, 350, {9, 14, 1}},
      {ADAPTER_EGA_ECD, 3, 640, 350, {8, 14, 1}}, {ADAPTER_MCGA, 3, 640, 400, {8, 16, 1}},
      {ADAPTER_VGA, 3, 720, 400, {9, 16, 1}},     {ADAPTER_VGA, 7, 720, 400, {9, 16, 1}},
  };
  constexpr std::uint8_t LIT = 15;  // bright white in colour text, bright in mode 7
  constexpr std::uint8_t UNLIT = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "adapter " << c.adapter << ", mode " << int{c.mode});
    ASSERT_EQ(picture::cell_geometry(c.adapter, c.mode), c.cells);
    Screen screen;
    screen.mode = c.mode;
    screen.cells[0][0] = Cell{'B', 0x0F};
    screen.cells[0][1] = Cell{0xC4, 0x0F};  // ─
    screen.cells[0][2] = Cell{0xC3, 0x0F};  // ├, its eighth column unlit
    screen.cells[0][3] = Cell{' ', 0x01};   // underlined in mode 7
    // C0h and DFh, the ends of the line glyphs, and BFh and E0h on either side of them.
    const std::uint8_t edges[] = {0xC0, 0xDF, 0xBF, 0xE0};
    for (std::size_t i = 0; i < std::size(edges); ++i)
      screen.cells[0][4 + i] = Cell{edges[i], 0x0F};
    screen.cells[24][79] = Cell{'B', 0x0F};
    const picture::ScreenPicture picture =
        picture::draw_screen(screen, c.adapter, test_font(c.cells.height), MONITOR_COLOUR);
    ASSERT_EQ(picture.width, c.width);
    ASSERT_EQ(picture.height, c.height);
    ASSERT_EQ(picture.shades.size(), static_cast<std::size_t>(c.width * c.height));
    const int w = c.cells.width;
    const int last_row = c.cells.height - 1;
    for (int repeat = 0; repeat < c.cells.line_repeat; ++repeat) {
      const auto line = [&](int glyph_row) { return glyph_row * c.cells.line_repeat + repeat; };
      EXPECT_EQ(shade(picture, 0, line(0)), LIT);
      EXPECT_EQ(shade(picture, 1, line(0)), UNLIT);
      EXPECT_EQ(shade(picture, 7, line(last_row)), LIT);
      EXPECT_EQ(shade(picture, 7, line(last_row - 1)), UNLIT);
      EXPECT_EQ(shade(picture, c.width - w + 7, c.height - c.cells.line_repeat + repeat), LIT)
          << "the last cell";
      for (int y = 0; y < c.cells.height; ++y) {
        EXPECT_EQ(shade(picture, w + 7, line(y)), LIT);
        EXPECT_EQ(shade(picture, 2 * w, line(y)), LIT);
        if (w == 9) {
          EXPECT_EQ(shade(picture, 8, line(y)), UNLIT) << "the ninth column of B";
          EXPECT_EQ(shade(picture, w + 8, line(y)), LIT) << "the ninth column of a line";
          EXPECT_EQ(shade(picture, 2 * w + 8, line(y)), UNLIT) << "it repeats the eighth";
          EXPECT_EQ(shade(picture, 4 * w + 8, line(y)), LIT) << "C0h, the first line glyph";
          EXPECT_EQ(shade(picture, 5 * w + 8, line(y)), LIT) << "DFh, the last line glyph";
          EXPECT_EQ(shade(picture, 6 * w + 8, line(y)), UNLIT) << "BFh, before them";
          EXPECT_EQ(shade(picture, 7 * w + 8, line(y)), UNLIT) << "E0h, after them";
        }
      }
      for (int x = 3 * w; x < 4 * w; ++x) {
        const std::uint8_t underline = c.mode == 7 ? monitor::NORMAL : UNLIT;
        EXPECT_EQ(shade(picture, x, line(last_row - 1)), underline) << "x " << x;
        EXPECT_EQ(shade(picture, x, line(last_row)), UNLIT) << "x " << x;
        EXPECT_EQ(shade(picture, x, line(last_row - 2)), UNLIT) << "x " << x;
      }
    }
  }
}

TEST(ScreenPicture, GlyphTheFontLacksIsABoxNeverABlank) {
  for (const Adapter adapter : {ADAPTER_CGA, ADAPTER_EGA_ECD, ADAPTER_VGA}) {
    const picture::CellGeometry cells = picture::cell_geometry(adapter, 3);
    Screen screen;
    screen.cells[0][0] = Cell{0x01, 0x07};  // ☺, not in the font
    const picture::ScreenPicture picture =
        picture::draw_screen(screen, adapter, test_font(cells.height), MONITOR_COLOUR);
    int lit = 0;
    for (int y = 0; y < cells.height; ++y) {
      for (int x = 0; x < cells.width; ++x) lit += shade(picture, x, y * cells.line_repeat) != 0;
    }
    EXPECT_GE(lit, 6 + 2 + 6) << "adapter " << adapter << ": a box, not a blank";
    EXPECT_LT(lit, 8 * cells.height) << "adapter " << adapter << ": a box, not a solid block";
  }
}

TEST(ScreenPicture, MonochromeMonitorInItsPhosphorWithUnderline) {
  Screen screen;
  screen.mode = 7;
  screen.cells[0][0] = Cell{' ', 0x01};  // an underlined blank
  screen.cells[0][1] = Cell{'A', 0x0F};  // bright
  screen.cells[0][2] = Cell{' ', 0x70};  // reverse
  screen.cells[0][3] = Cell{'A', 0x10};  // invisible
  const picture::ScreenPicture picture =
      picture::draw_screen(screen, ADAPTER_MDA, test_font(14), MONITOR_AMBER);
  const monitor::Rgb amber{0xCC, 0x88, 0x00};
  const monitor::Rgb bright_amber{0xFF, 0xBB, 0x33};
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(picture.at(x, 12), amber) << "underline, column " << x;
    EXPECT_EQ(picture.at(x, 11), BLACK_RGB);
  }
  EXPECT_EQ(picture.at(9 + 3, 5), bright_amber);
  EXPECT_EQ(picture.at(18 + 3, 5), amber);
  EXPECT_EQ(picture.at(27 + 3, 5), BLACK_RGB);
}

}  // namespace
}  // namespace orv::picture
