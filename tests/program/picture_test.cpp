// The program's picture (--png, ORVANDELMUIR_PNG) drawn with the system's console fonts and
// read back with libpng.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "front/monitor/look.h"
#include "support/command_run.h"
#include "support/png_picture.h"
#include "support/program_run.h"
#include "support/source_files.h"

namespace orv {
namespace {

using testing::Picture;
using testing::read_png;

std::string temporary_path(const std::string& name) {
  return ::testing::TempDir() + "orvandelmuir-" + std::to_string(getpid()) + "-" + name;
}

struct PictureRun {
  testing::CommandRun run;
  std::string errors;
  Picture picture;
  bool file_left = false;
};

// Runs the program for a machine (a shipped one's name, or a profile's path) with
// ORVANDELMUIR_PNG (and further variables), output to a pipe.
PictureRun run_for_picture(const std::string& machine, const std::string& png,
                           const std::string& more = "") {
  const std::string errors = temporary_path("picture-errors.txt");
  const std::string profile = machine.find('/') == std::string::npos
                                  ? testing::source_path("machines/" + machine + ".ini")
                                  : machine;
  PictureRun result;
  result.run = testing::run_command(
      "env -u ORVANDELMUIR_FONT -u ORVANDELMUIR_PHOSPHOR -u ORVANDELMUIR_MONITOR LANG=C.UTF-8 "
      "ORVANDELMUIR_MACHINE='" +
      profile + "' ORVANDELMUIR_PNG='" + png + "' " + more + " '" + std::getenv("ORV_PROGRAM") +
      "' 2>'" + errors + "'");
  result.errors = testing::read_file(errors);
  std::remove(errors.c_str());
  struct stat status = {};
  result.file_left = stat(png.c_str(), &status) == 0;
  if (result.file_left) result.picture = read_png(png);
  std::remove(png.c_str());
  return result;
}

constexpr monitor::Rgb CGA[8] = {{0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00},
                                 {0x00, 0xAA, 0xAA}, {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA},
                                 {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA}};

// The EGA on a 200-line colour display: its cells are the CGA's, 8 x 8 shown at 8 x 16.
TEST(ProgramPicture, WorkedExampleAsTheColourMonitorShowsIt) {
  const PictureRun result = run_for_picture("worked-example", temporary_path("worked.png"));
  ASSERT_EQ(result.run.status, 0) << result.errors;
  EXPECT_EQ(result.errors, "");
  EXPECT_NE(result.run.output.find("Color Bar Display:"), std::string::npos) << "not painted";
  const Picture& picture = result.picture;
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 400);
  // Bar n on row 8 + n, columns 15 to 33, in background n (bits 4 to 6 of its attribute).
  for (int bar = 0; bar < 16; ++bar) {
    EXPECT_EQ(picture.in_cell(8 + bar, 15, 0, 0), CGA[bar & 7]) << "bar " << bar;
    EXPECT_EQ(picture.in_cell(8 + bar, 33, 7, 15), CGA[bar & 7]) << "bar " << bar;
    EXPECT_EQ(picture.in_cell(8 + bar, 34, 0, 0), CGA[0]) << "after bar " << bar;
  }
  // The title in yellow: a glyph stroke of its first letter, beside its background.
  std::set<std::uint32_t> title_colours;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const monitor::Rgb rgb = picture.in_cell(2, 31, x, y);
      title_colours.insert(static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue));
    }
  }
  EXPECT_EQ(title_colours, (std::set<std::uint32_t>{0x000000, 0xFFFF55}));
}

// The worked example's EGA on a monochrome display, in mode 7.
std::string ega_on_a_monochrome_display() {
  std::string profile = testing::read_source_file("machines/worked-example.ini");
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"equipment_low = 0x01", "equipment_low = 0x31"},
        {"ega_info = 0x60", "ega_info = 0x62"},
        {"start_mode = 3", "start_mode = 7"},
        {"monitor = colour", "monitor = green"}}) {
    const std::size_t at = profile.find(from);
    if (at == std::string::npos) throw std::runtime_error("no '" + from + "' in the profile");
    profile.replace(at, from.size(), to);
  }
  const std::string path = temporary_path("ega-monochrome.ini");
  std::ofstream(path) << profile;
  return path;
}

// Each adapter in its own cells, with the console font of their height. The frame's top
// edge (C9h, then CDh) is a double line: two strokes, each one scan line of the font shown
// as many times as the picture repeats it, unbroken across the cells (their ninth columns
// too, which repeat a line glyph's eighth), with unlit lines above and between them. Its
// side (BAh) is two strokes too. Where cells have a ninth column, a letter's is its
// background.
TEST(ProgramPicture, EachAdapterInItsOwnCells) {
  const std::string ega_monochrome = ega_on_a_monochrome_display();
  const struct {
    std::string machine;
    int width, height, cell_width, line_repeat;
  } cases[] = {
      {"ibm-pc-xt-5160", 720, 350, 9, 1},    // MDA
      {"ibm-pc-5150", 640, 400, 8, 2},       // CGA
      {"ibm-pcjr-4860", 640, 400, 8, 2},     // the PCjr's CGA
      {"tandy-1000-sl", 640, 400, 8, 2},     // the Tandy's CGA
      {"worked-example", 640, 400, 8, 2},    // EGA, 200 lines
      {ega_monochrome, 720, 350, 9, 1},      // EGA, mode 7
      {"ibm-pc-at", 640, 350, 8, 1},         // EGA, enhanced colour display
      {"ibm-ps2-model-30", 640, 400, 8, 1},  // MCGA
      {"ibm-ps2-model-80", 720, 400, 9, 1},  // VGA
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine);
    const PictureRun result = run_for_picture(c.machine, temporary_path("cells.png"));
    ASSERT_EQ(result.run.status, 0) << result.errors;
    const Picture& picture = result.picture;
    ASSERT_EQ(picture.width, c.width);
    ASSERT_EQ(picture.height, c.height);
    ASSERT_EQ(picture.cell_width(), c.cell_width);
    const monitor::Rgb unlit = picture.in_cell(2, 30);
    std::vector<int> lit_lines;
    for (int y = 0; y < picture.cell_height(); ++y) {
      if (!(picture.in_cell(1, 40, 0, y) == unlit)) lit_lines.push_back(y);
    }
    ASSERT_EQ(lit_lines.size(), 2u * c.line_repeat) << "not a double line";
    const int first = lit_lines.front();
    const int second = lit_lines[static_cast<std::size_t>(c.line_repeat)];
    ASSERT_GE(first, 1);
    EXPECT_EQ(lit_lines[static_cast<std::size_t>(c.line_repeat - 1)], first + c.line_repeat - 1);
    EXPECT_GT(second, first + c.line_repeat) << "the strokes touch";
    const monitor::Rgb frame = picture.in_cell(1, 40, 0, first);
    for (int x = c.cell_width; x < 78 * c.cell_width; ++x) {
      for (const int y : lit_lines) ASSERT_EQ(picture.at(x, y), frame) << "gap at x " << x;
      ASSERT_EQ(picture.at(x, first - 1), unlit) << "x " << x;
      ASSERT_EQ(picture.at(x, first + c.line_repeat), unlit) << "x " << x;
    }
    int side_strokes = 0;
    for (int x = 0; x < c.cell_width; ++x) {
      const bool lit = picture.in_cell(2, 1, x) == frame;
      const bool lit_before = x > 0 && picture.in_cell(2, 1, x - 1) == frame;
      if (lit && !lit_before) ++side_strokes;
    }
    EXPECT_EQ(side_strokes, 2) << "the frame's side is not a double line";
    for (int column = 31; c.cell_width == 9 && column <= 48; ++column) {
      for (int y = 0; y < picture.cell_height(); ++y) {
        ASSERT_EQ(picture.in_cell(2, column, 8, y), unlit) << "column " << column << ", y " << y;
      }
    }
  }
  std::remove(ega_monochrome.c_str());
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
    ASSERT_EQ(result.picture.height, 350);
    std::set<std::uint32_t> seen;
    for (const monitor::Rgb& rgb : result.picture.pixels) {
      seen.insert(static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue));
    }
    EXPECT_EQ(seen, c.shades) << c.phosphor;
    const std::uint32_t normal = *std::next(c.shades.begin());
    const auto shade = [&](int row) {
      const monitor::Rgb rgb = result.picture.in_cell(row, 20);
      return static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue);
    };
    for (int bar = 0; bar < 16; ++bar) {
      const bool reverse = bar == 7 || bar == 15;
      EXPECT_EQ(shade(8 + bar), reverse ? normal : 0u) << c.phosphor << " bar " << bar;
    }
  }
}

// How far a colour lies from the line between two others, in RGB units.
double distance_to_segment(const monitor::Rgb& point, const monitor::Rgb& from,
                           const monitor::Rgb& to) {
  const double d[3] = {double(to.red - from.red), double(to.green - from.green),
                       double(to.blue - from.blue)};
  const double p[3] = {double(point.red - from.red), double(point.green - from.green),
                       double(point.blue - from.blue)};
  const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const double t = std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length, 0.0, 1.0);
  double squared = 0;
  for (int i = 0; i < 3; ++i) squared += (p[i] - t * d[i]) * (p[i] - t * d[i]);
  return std::sqrt(squared);
}

double distance(const monitor::Rgb& a, const monitor::Rgb& b) {
  const double red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
  return std::sqrt(red * red + green * green + blue * blue);
}

// Colour adapters on their monochrome monitors, as their profiles say: every pixel is a
// brightness of the one phosphor, on the line from its unlit colour through its normal
// intensity to its bright one, so no CGA hue appears; the eight colour bars are eight
// shades, darker to brighter in the order of their colours' luminance (BT.601).
TEST(ProgramPicture, ColourAdaptersOnMonochromeMonitorsShowShadesOfThePhosphor) {
  const struct {
    const char* machine;
    monitor::Rgb unlit, normal, bright;
  } cases[] = {
      {"ibm-portable-5155", {0, 0, 0}, {0xCC, 0x88, 0x00}, {0xFF, 0xBB, 0x33}},
      {"ibm-pc-5150", {0, 0, 0}, {0x00, 0xAA, 0x00}, {0x55, 0xFF, 0x55}},
      {"compaq-portable", {0, 0, 0}, {0x00, 0xAA, 0x00}, {0x55, 0xFF, 0x55}},
      {"toshiba-t1000", {0xA8, 0xB8, 0x98}, {0x48, 0x58, 0x68}, {0x10, 0x18, 0x38}},
  };
  // The bars' colours 0 to 7 from the darkest to the brightest.
  const int by_luminance[8] = {0, 1, 4, 5, 2, 6, 3, 7};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine);
    const PictureRun result = run_for_picture(c.machine, temporary_path("mono.png"));
    ASSERT_EQ(result.run.status, 0) << result.errors;
    ASSERT_EQ(result.picture.width, 640);
    std::set<std::uint32_t> off_the_phosphor;
    for (const monitor::Rgb& rgb : result.picture.pixels) {
      if (std::min(distance_to_segment(rgb, c.unlit, c.normal),
                   distance_to_segment(rgb, c.normal, c.bright)) > 2.0) {
        off_the_phosphor.insert(
            static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue));
      }
    }
    EXPECT_TRUE(off_the_phosphor.empty()) << off_the_phosphor.size() << " colours off the phosphor";
    for (int i = 1; i < 8; ++i) {
      const monitor::Rgb darker = result.picture.in_cell(8 + by_luminance[i - 1], 20);
      const monitor::Rgb brighter = result.picture.in_cell(8 + by_luminance[i], 20);
      EXPECT_LT(distance(darker, c.unlit), distance(brighter, c.unlit))
          << "bar " << by_luminance[i - 1] << " against bar " << by_luminance[i];
    }
  }
}

TEST(ProgramPicture, MachinesStartingInAnotherModeShowTheReport) {
  for (const char* machine : {"ibm-pc-5150", "ibm-pcjr-4860"}) {
    // The 5150's monochrome monitor shown as a colour one, so that the bars' colours show.
    const PictureRun result =
        run_for_picture(machine, temporary_path("start-mode.png"), "ORVANDELMUIR_MONITOR=colour");
    ASSERT_EQ(result.run.status, 0) << result.errors;
    ASSERT_EQ(result.picture.width, 640) << machine;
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
  // The default font's gzip stream cut short, and with its CRC wrong.
  const std::string font = testing::read_file("/usr/share/consolefonts/FullGreek-VGA16.psf.gz");
  ASSERT_GT(font.size(), 100u) << "the console font is not installed";
  const std::string cut = folder + "/cut.psf.gz";
  std::ofstream(cut, std::ios::binary) << font.substr(0, font.size() * 7 / 8);
  std::string damaged_bytes = font;
  damaged_bytes[font.size() - 8] ^= 1;
  const std::string damaged = folder + "/damaged.psf.gz";
  std::ofstream(damaged, std::ios::binary) << damaged_bytes;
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
      {folder + "/e.png", "ORVANDELMUIR_FONT=" + cut,
       "cut.psf.gz: the compressed font is cut short"},
      {folder + "/f.png", "ORVANDELMUIR_FONT=" + damaged,
       "damaged.psf.gz: the compressed font is damaged (incorrect data check)"},
      // The worked example's cells are 8 x 8.
      {folder + "/g.png", "ORVANDELMUIR_FONT=/usr/share/consolefonts/FullGreek-VGA16.psf.gz",
       "FullGreek-VGA16.psf.gz: not a font of 8 x 8 glyphs"},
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
  EXPECT_EQ(listing.output, "cut.psf.gz\ndamaged.psf.gz\nnot-a-font.psf\n")
      << "something was left in the folder";
  for (const std::string& file : {cut, damaged, not_a_font}) std::remove(file.c_str());
  rmdir(folder.c_str());
}

TEST(ProgramPicture, OptionWinsOverTheVariable) {
  const std::string by_option = temporary_path("by-option.png");
  const std::string by_variable = temporary_path("by-variable.png");
  const testing::CommandRun run =
      testing::run_command("ORVANDELMUIR_PNG='" + by_variable + "' '" + std::getenv("ORV_PROGRAM") +
                           "' --machine ibm-pc-xt-5160 --png '" + by_option + "' >/dev/null");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_png(by_option).width, 720);
  struct stat status = {};
  EXPECT_NE(stat(by_variable.c_str(), &status), 0) << "the variable's file was written";
  std::remove(by_option.c_str());
  std::remove(by_variable.c_str());
}

}  // namespace
}  // namespace orv
