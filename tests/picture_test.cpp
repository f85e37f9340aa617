// The picture of the screen: the font reader on small fixture fonts, the drawing on a
// font of the test's own, and the program's --png run with the system's console font.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/linux/picture/console_font.h"
#include "platform/linux/picture/screen_picture.h"
#include "support/command_run.h"

namespace orv::linux_host {
namespace {

using simulated::Cell;
using simulated::Screen;

// ---- Fonts ---------------------------------------------------------------------------

// A PSF1 font of 256 glyphs, glyph n's rows all n, with a Unicode table that gives glyph
// n the characters of table[n] (and glyph 1 also a combining sequence, which is skipped).
std::string psf1_font(const std::vector<std::vector<char16_t>>& table, bool with_table = true) {
  std::string bytes = {0x36, 0x04, static_cast<char>(with_table ? 0x02 : 0x00), 16};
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

TEST(ConsoleFont, Psf1GlyphsFoundThroughTheUnicodeTable) {
  const FontReading reading = parse_console_font(psf1_font({{}, {u'A', u'\u263A'}, {u'\u2550'}}));
  ASSERT_EQ(reading.fault, "");
  ASSERT_EQ(reading.font.glyphs.size(), 256u);
  for (const auto& [character, glyph] :
       {std::pair<char32_t, int>{U'A', 1}, {U'\u263A', 1}, {U'\u2550', 2}}) {
    const GlyphRows* rows = find_glyph(reading.font, character);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ((*rows)[0], glyph);
    EXPECT_EQ((*rows)[15], glyph);
  }
  EXPECT_EQ(find_glyph(reading.font, U'e'), nullptr) << "a combining sequence is no character";
  EXPECT_EQ(find_glyph(reading.font, U'B'), nullptr);
}

TEST(ConsoleFont, Psf2GlyphsFoundThroughTheUnicodeTable) {
  const FontReading reading = parse_console_font(psf2_font(8, 16));
  ASSERT_EQ(reading.fault, "");
  ASSERT_NE(find_glyph(reading.font, U'\u2550'), nullptr);
  EXPECT_EQ((*find_glyph(reading.font, U'\u2550'))[3], 0x22);
  EXPECT_EQ((*find_glyph(reading.font, U'A'))[3], 0x11);
}

TEST(ConsoleFont, BytesThatAreNoUsableFont) {
  const std::string font = psf1_font({{u'A'}});
  const struct {
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"", "not a PSF console font"},
      {"hello, world", "not a PSF console font"},
      {psf1_font({{u'A'}}, false), "the font has no Unicode table"},
      {font.substr(0, 1000), "the font is cut short"},
      {psf2_font(8, 14), "not a font of 8 x 16 glyphs"},
      {psf2_font(9, 16), "not a font of 8 x 16 glyphs"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_console_font(c.bytes).fault, c.fault);
}

// ---- Drawing -------------------------------------------------------------------------

// Glyph 1 draws every pixel; 'A' and U+2500 (C4h, a line glyph) are glyph 1; nothing else
// is in the table.
ConsoleFont solid_font() {
  FontReading reading = parse_console_font(psf1_font({{}, {u'A', u'\u2500'}}));
  reading.font.glyphs[1].fill(0xFF);
  return reading.font;
}

Rgb pixel(const std::vector<Rgb>& pixels, int x, int y) {
  return pixels[static_cast<std::size_t>(y * PICTURE_WIDTH + x)];
}

constexpr Rgb BLACK_RGB{0, 0, 0};
constexpr Rgb BLUE_RGB{0x00, 0x00, 0xAA};
constexpr Rgb YELLOW_RGB{0xFF, 0xFF, 0x55};

TEST(ScreenPicture, CellsOfNineBySixteenAndTheNinthColumnOfLineGlyphs) {
  Screen screen;
  screen.cells[0][0] = Cell{'A', 0x1E};   // yellow on blue, not a line glyph
  screen.cells[0][1] = Cell{0xC4, 0x1E};  // ─, a line glyph
  screen.cells[24][79] = Cell{'A', 0x1E};
  const std::vector<Rgb> pixels = draw_screen(screen, solid_font(), Phosphor::green);
  ASSERT_EQ(pixels.size(), 720u * 400u);
  for (int y = 0; y < 16; ++y) {
    EXPECT_EQ(pixel(pixels, 0, y), YELLOW_RGB);
    EXPECT_EQ(pixel(pixels, 7, y), YELLOW_RGB);
    EXPECT_EQ(pixel(pixels, 8, y), BLUE_RGB) << "the ninth column of A is its background";
    EXPECT_EQ(pixel(pixels, 9 + 8, y), YELLOW_RGB) << "the ninth column of a line repeats";
    EXPECT_EQ(pixel(pixels, 18, y), BLACK_RGB) << "a blank in 7 on 0";
    EXPECT_EQ(pixel(pixels, 711, 384 + y), YELLOW_RGB) << "the last cell";
    EXPECT_EQ(pixel(pixels, 719, 384 + y), BLUE_RGB);
  }
}

TEST(ScreenPicture, GlyphTheFontLacksIsABoxNeverABlank) {
  Screen screen;
  screen.cells[0][0] = Cell{0x01, 0x07};  // ☺, not in the font
  const std::vector<Rgb> pixels = draw_screen(screen, solid_font(), Phosphor::green);
  int lit = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 9; ++x) lit += pixel(pixels, x, y) == BLACK_RGB ? 0 : 1;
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
  const std::vector<Rgb> pixels = draw_screen(screen, solid_font(), Phosphor::amber);
  const Rgb amber{0xCC, 0x88, 0x00};
  const Rgb bright_amber{0xFF, 0xBB, 0x33};
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(pixel(pixels, x, 14), amber) << "underline, column " << x;
    EXPECT_EQ(pixel(pixels, x, 13), BLACK_RGB);
  }
  EXPECT_EQ(pixel(pixels, 9 + 3, 5), bright_amber);
  EXPECT_EQ(pixel(pixels, 18 + 3, 5), amber);
  EXPECT_EQ(pixel(pixels, 27 + 3, 5), BLACK_RGB);
}

// ---- The program's picture -----------------------------------------------------------

std::string temporary_path(const std::string& name) {
  return ::testing::TempDir() + "orvandelmuir-" + std::to_string(getpid()) + "-" + name;
}

std::string source_dir() {
  return std::getenv("ORV_SOURCE_DIR");
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // The pixel at a point inside the cell of the text screen.
  Rgb in_cell(int row, int column, int x = 4, int y = 8) const {
    return at((column - 1) * 9 + x, (row - 1) * 16 + y);
  }
};

Picture read_png(const std::string& path) {
  Picture picture;
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.pixels.resize(PNG_IMAGE_SIZE(image) / 3);
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    return picture;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

struct PictureRun {
  testing::CommandRun run;
  std::string errors;
  Picture picture;
  bool file_left = false;
};

// Runs the program for a shipped machine with ORVANDELMUIR_PNG (and further variables),
// output to a pipe.
PictureRun run_for_picture(const std::string& machine, const std::string& png,
                           const std::string& more = "") {
  const std::string errors = temporary_path("picture-errors.txt");
  PictureRun result;
  result.run = testing::run_command(
      "env -u ORVANDELMUIR_FONT -u ORVANDELMUIR_PHOSPHOR LANG=C.UTF-8 ORVANDELMUIR_MACHINE='" +
      source_dir() + "/machines/" + machine + ".ini' ORVANDELMUIR_PNG='" + png + "' " + more +
      " '" + std::getenv("ORV_PROGRAM") + "' 2>'" + errors + "'");
  std::ifstream error_file(errors);
  result.errors.assign(std::istreambuf_iterator<char>(error_file), {});
  std::remove(errors.c_str());
  struct stat status = {};
  result.file_left = stat(png.c_str(), &status) == 0;
  if (result.file_left) result.picture = read_png(png);
  std::remove(png.c_str());
  return result;
}

constexpr Rgb CGA[8] = {{0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00},
                        {0x00, 0xAA, 0xAA}, {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA},
                        {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA}};

TEST(ProgramPicture, WorkedExampleAsTheColourMonitorShowsIt) {
  const PictureRun result = run_for_picture("worked-example", temporary_path("worked.png"));
  ASSERT_EQ(result.run.status, 0) << result.errors;
  EXPECT_EQ(result.errors, "");
  EXPECT_NE(result.run.output.find("Color Bar Display:"), std::string::npos) << "not painted";
  const Picture& picture = result.picture;
  ASSERT_EQ(picture.width, 720);
  ASSERT_EQ(picture.height, 400);
  // Bar n on row 8 + n, columns 15 to 33, in background n (bits 4 to 6 of its attribute).
  for (int bar = 0; bar < 16; ++bar) {
    EXPECT_EQ(picture.in_cell(8 + bar, 15, 0, 0), CGA[bar & 7]) << "bar " << bar;
    EXPECT_EQ(picture.in_cell(8 + bar, 33, 8, 15), CGA[bar & 7]) << "bar " << bar;
    EXPECT_EQ(picture.in_cell(8 + bar, 34, 0, 0), CGA[0]) << "after bar " << bar;
  }
  // The frame's top edge (C9h, then CDh) is one unbroken stroke in grey across the
  // cells, their ninth columns included; the row above it is black.
  int stroke_row = -1;
  for (int y = 0; y < 16 && stroke_row < 0; ++y) {
    if (picture.in_cell(1, 40, 0, y) == CGA[7]) stroke_row = y;
  }
  ASSERT_GE(stroke_row, 1);
  for (int x = 9 + 0; x < 78 * 9; ++x) {
    ASSERT_EQ(picture.at(x, stroke_row), CGA[7]) << "gap in the frame at x " << x;
    ASSERT_EQ(picture.at(x, stroke_row - 1), CGA[0]) << "x " << x;
  }
  // The title in yellow: a glyph stroke of its first letter, beside its background.
  std::set<std::uint32_t> title_colours;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 9; ++x) {
      const Rgb rgb = picture.in_cell(2, 31, x, y);
      title_colours.insert(static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue));
    }
  }
  EXPECT_EQ(title_colours, (std::set<std::uint32_t>{0x000000, 0xFFFF55}));
}

TEST(ProgramPicture, XtOnItsMonitorHasOnlyBlackAndThePhosphorsShades) {
  const struct {
    const char* phosphor;
    std::set<std::uint32_t> shades;
  } cases[] = {{"", {0x000000, 0x00AA00, 0x55FF55}},
               {"ORVANDELMUIR_PHOSPHOR=amber", {0x000000, 0xCC8800, 0xFFBB33}},
               {"ORVANDELMUIR_PHOSPHOR=white", {0x000000, 0xAAAAAA, 0xFFFFFF}}};
  for (const auto& c : cases) {
    const PictureRun result =
        run_for_picture("ibm-pc-xt-5160", temporary_path("xt.png"), c.phosphor);
    ASSERT_EQ(result.run.status, 0) << result.errors;
    ASSERT_EQ(result.picture.width, 720);
    std::set<std::uint32_t> seen;
    for (const Rgb& rgb : result.picture.pixels) {
      seen.insert(static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue));
    }
    EXPECT_EQ(seen, c.shades) << c.phosphor;
    const std::uint32_t normal = *std::next(c.shades.begin());
    const auto shade = [&](int row) {
      const Rgb rgb = result.picture.in_cell(row, 20);
      return static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue);
    };
    for (int bar = 0; bar < 16; ++bar) {
      const bool reverse = bar == 7 || bar == 15;
      EXPECT_EQ(shade(8 + bar), reverse ? normal : 0u) << c.phosphor << " bar " << bar;
    }
  }
}

TEST(ProgramPicture, MachinesStartingInAnotherModeShowTheReport) {
  for (const char* machine : {"ibm-pc-5150", "ibm-pcjr-4860"}) {
    const PictureRun result = run_for_picture(machine, temporary_path("start-mode.png"));
    ASSERT_EQ(result.run.status, 0) << result.errors;
    ASSERT_EQ(result.picture.width, 720) << machine;
    EXPECT_EQ(result.picture.in_cell(9, 20), CGA[1]) << machine << ": bar 1 is not blue";
    EXPECT_EQ(result.picture.in_cell(14, 20), CGA[6]) << machine << ": bar 6 is not brown";
  }
}

// A fault of the picture: one line naming the cause, status 1, the report still painted,
// and no file left where the picture was to go, nor beside it.
TEST(ProgramPicture, FaultsLeaveNoFile) {
  const std::string folder = temporary_path("picture-faults");
  mkdir(folder.c_str(), 0700);
  const std::string not_a_font = folder + "/not-a-font.psf";
  std::ofstream(not_a_font) << "this is no font\n";
  const struct {
    std::string png;
    std::string more;
    std::string cause;
  } cases[] = {
      {folder + "/a.png", "ORVANDELMUIR_FONT=" + folder + "/missing.psf.gz",
       "missing.psf.gz: No such file or directory"},
      {folder + "/b.png", "ORVANDELMUIR_FONT=" + not_a_font,
       "not-a-font.psf: not a PSF console font"},
      {folder + "/c.png", "ORVANDELMUIR_FONT=" + folder, ": not a regular file"},
      {folder + "/no-such-folder/d.png", "", "No such file or directory"},
  };
  for (const auto& c : cases) {
    const PictureRun result = run_for_picture("worked-example", c.png, c.more);
    EXPECT_TRUE(WIFEXITED(result.run.status) && WEXITSTATUS(result.run.status) == 1)
        << c.png << ": status " << result.run.status;
    EXPECT_NE(result.errors.find(c.cause), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.rfind("orvandelmuir: cannot ", 0), 0u) << result.errors;
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    EXPECT_NE(result.run.output.find("Color Bar Display:"), std::string::npos) << "not painted";
    EXPECT_FALSE(result.file_left) << c.png;
  }
  const testing::CommandRun listing = testing::run_command("ls -A '" + folder + "'");
  EXPECT_EQ(listing.output, "not-a-font.psf\n") << "something was left in the folder";
  std::remove(not_a_font.c_str());
  rmdir(folder.c_str());
}

}  // namespace
}  // namespace orv::linux_host
