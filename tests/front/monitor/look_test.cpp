#include "front/monitor/look.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace orv::monitor {
namespace {

const monitor::Monitor COLOUR{MONITOR_COLOUR, false};
const monitor::Monitor GREEN{MONITOR_GREEN, true};

TEST(MonochromeLook, AttributesAsTheMonochromeAdapterDecodesThem) {
  const struct {
    std::uint8_t attribute;
    monitor::CellLook look;
    const char* what;
  } cases[] = {
      {0x00, {monitor::BLACK, monitor::BLACK, false}, "invisible"},
      {0x01, {monitor::NORMAL, monitor::BLACK, true}, "underlined"},
      {0x07, {monitor::NORMAL, monitor::BLACK, false}, "normal"},
      {0x09, {monitor::BRIGHT, monitor::BLACK, true}, "bright underlined"},
      {0x0F, {monitor::BRIGHT, monitor::BLACK, false}, "bright"},
      {0x70, {monitor::BLACK, monitor::NORMAL, false}, "reverse"},
      {0x78, {monitor::BLACK, monitor::NORMAL, false}, "reverse, bright form"},
      {0xF0, {monitor::BLACK, monitor::NORMAL, false}, "reverse, blinking drawn steady"},
      {0x87, {monitor::NORMAL, monitor::BLACK, false}, "normal, blinking drawn steady"},
      {0x10, {monitor::BLACK, monitor::BLACK, false}, "background 1 under foreground 0: invisible"},
      {0x17,
       {monitor::NORMAL, monitor::BLACK, false},
       "background 1 under foreground 7: normal on black"},
      {0x0E, {monitor::BRIGHT, monitor::BLACK, false}, "the header's yellow: bright"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(monitor::look_of(c.attribute, GREEN), c.look) << c.what;
  }
  EXPECT_FALSE(monitor::look_of(0x00, GREEN).glyph_shows());
  EXPECT_TRUE(monitor::look_of(0x70, GREEN).glyph_shows());
}

TEST(ColourLook, ForegroundFromBitsZeroToThreeBackgroundFromFourToSix) {
  EXPECT_EQ(monitor::look_of(0x1E, COLOUR), (monitor::CellLook{14, 1, false}));
  EXPECT_EQ(monitor::look_of(0x9C, COLOUR),
            (monitor::CellLook{12, 1, false}));  // blinking drawn steady
  EXPECT_EQ(monitor::look_of(0x01, COLOUR),
            (monitor::CellLook{1, 0, false}));  // blue, never underlined
  EXPECT_EQ(monitor::look_of(0x70, COLOUR), (monitor::CellLook{0, 7, false}));
}

// Mode 7 decodes the attributes as the monochrome adapter does, on the monitor asked for;
// a colour display it cannot drive, so there it shows on its own green monitor.
TEST(MonitorFor, ModeSevenKeepsTheMonochromeAdaptersAttributes) {
  EXPECT_EQ(monitor::monitor_for(7, MONITOR_AMBER), (monitor::Monitor{MONITOR_AMBER, true}));
  EXPECT_EQ(monitor::monitor_for(7, MONITOR_COLOUR), (monitor::Monitor{MONITOR_GREEN, true}));
  for (const std::uint8_t mode : {0, 1, 2, 3}) {
    EXPECT_EQ(monitor::monitor_for(mode, MONITOR_AMBER), (monitor::Monitor{MONITOR_AMBER, false}));
  }
}

// The CGA palette (colour 6 brown), the 256-colour entry nearest to each colour, and the
// ANSI colour that names it (red and blue change places).
TEST(ColourLook, CgaPaletteWithItsNearest256EntriesAndAnsiColours) {
  const struct {
    monitor::Rgb rgb;
    int entry_256;
    int ansi;
  } palette[16] = {
      {{0x00, 0x00, 0x00}, 16, 0},   {{0x00, 0x00, 0xAA}, 19, 4},   {{0x00, 0xAA, 0x00}, 34, 2},
      {{0x00, 0xAA, 0xAA}, 37, 6},   {{0xAA, 0x00, 0x00}, 124, 1},  {{0xAA, 0x00, 0xAA}, 127, 5},
      {{0xAA, 0x55, 0x00}, 130, 3},  {{0xAA, 0xAA, 0xAA}, 248, 7},  {{0x55, 0x55, 0x55}, 240, 8},
      {{0x55, 0x55, 0xFF}, 63, 12},  {{0x55, 0xFF, 0x55}, 83, 10},  {{0x55, 0xFF, 0xFF}, 87, 14},
      {{0xFF, 0x55, 0x55}, 203, 9},  {{0xFF, 0x55, 0xFF}, 207, 13}, {{0xFF, 0xFF, 0x55}, 227, 11},
      {{0xFF, 0xFF, 0xFF}, 231, 15},
  };
  for (std::uint8_t colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(monitor::shade_colour(colour, COLOUR), palette[colour].rgb) << int{colour};
    EXPECT_EQ(monitor::nearest_256_colour(palette[colour].rgb), palette[colour].entry_256)
        << int{colour};
    EXPECT_EQ(monitor::ansi_colour(colour, COLOUR), palette[colour].ansi) << int{colour};
  }
}

// The nearest entry comes from tables; a search of all 240 entries agrees, ties going to
// the lowest entry, on the values where levels and greys lie as near on either side.
TEST(ColourLook, Nearest256EntryAgreesWithASearchOfEveryEntry) {
  const auto searched = [](const monitor::Rgb& colour) {
    const auto entry = [](int index) {
      constexpr int LEVELS[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
      if (index >= 232)
        return std::array<int, 3>{8 + 10 * (index - 232), 8 + 10 * (index - 232),
                                  8 + 10 * (index - 232)};
      return std::array<int, 3>{LEVELS[(index - 16) / 36], LEVELS[(index - 16) / 6 % 6],
                                LEVELS[(index - 16) % 6]};
    };
    int nearest = 16;
    int nearest_distance = INT_MAX;
    for (int index = 16; index < 256; ++index) {
      const std::array<int, 3> rgb = entry(index);
      const int distance = (rgb[0] - colour.red) * (rgb[0] - colour.red) +
                           (rgb[1] - colour.green) * (rgb[1] - colour.green) +
                           (rgb[2] - colour.blue) * (rgb[2] - colour.blue);
      if (distance < nearest_distance) {
        nearest = index;
        nearest_distance = distance;
      }
    }
    return nearest;
  };
  std::vector<int> values = {0,   1,   8,   13,  18,  23,  47,  48,  95,  100, 115,
                             128, 135, 155, 175, 195, 200, 215, 235, 238, 250, 255};
  for (int value = 3; value < 256; value += 29) values.push_back(value);
  for (const int red : values) {
    for (const int green : values) {
      for (const int blue : values) {
        const monitor::Rgb colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                  static_cast<std::uint8_t>(blue)};
        ASSERT_EQ(monitor::nearest_256_colour(colour), searched(colour))
            << red << "," << green << "," << blue;
      }
    }
  }
}

// Each monochrome kind's unlit, normal and bright shades, which mode 7's three shades show,
// with the monitor's three ANSI colours.
TEST(MonochromeLook, ShadesOfEachKind) {
  const struct {
    MonitorKind kind;
    monitor::Rgb unlit;
    monitor::Rgb normal;
    monitor::Rgb bright;
    int ansi[3];
  } cases[] = {
      {MONITOR_GREEN, {0, 0, 0}, {0x00, 0xAA, 0x00}, {0x55, 0xFF, 0x55}, {0, 2, 10}},
      {MONITOR_AMBER, {0, 0, 0}, {0xCC, 0x88, 0x00}, {0xFF, 0xBB, 0x33}, {0, 3, 11}},
      {MONITOR_WHITE, {0, 0, 0}, {0xAA, 0xAA, 0xAA}, {0xFF, 0xFF, 0xFF}, {0, 7, 15}},
      {MONITOR_LCD, {0xA8, 0xB8, 0x98}, {0x48, 0x58, 0x68}, {0x10, 0x18, 0x38}, {7, 4, 0}},
  };
  for (const auto& c : cases) {
    for (const bool mode_7 : {true, false}) {
      const monitor::Monitor monitor{c.kind, mode_7};
      EXPECT_EQ(monitor::shade_colour(monitor::BLACK, monitor), c.unlit);
      EXPECT_EQ(monitor::shade_colour(monitor::NORMAL, monitor), c.normal);
      EXPECT_EQ(monitor::shade_colour(monitor::BRIGHT, monitor), c.bright);
      EXPECT_EQ(monitor::ansi_colour(monitor::BLACK, monitor), c.ansi[0]);
      EXPECT_EQ(monitor::ansi_colour(monitor::NORMAL, monitor), c.ansi[1]);
      EXPECT_EQ(monitor::ansi_colour(monitor::BRIGHT, monitor), c.ansi[2]);
    }
  }
  EXPECT_EQ(monitor::nearest_256_colour({0xCC, 0x88, 0x00}), 172);
  EXPECT_EQ(monitor::nearest_256_colour({0xFF, 0xBB, 0x33}), 215);
}

// A colour adapter on a monochrome monitor: each CGA colour as a brightness of the phosphor
// by its luminance, in the order of the colours' luminance, every one a shade of the one
// phosphor colour (no hue of its own); on 16 colours only the phosphor's two and black.
TEST(MonochromeLook, ColoursAsBrightnessesOfThePhosphor) {
  const monitor::Monitor amber{MONITOR_AMBER, false};
  // Luma 0..255 of the 16 CGA colours, by the BT.601 weights.
  const int luma[16] = {0, 19, 100, 119, 51, 70, 101, 170, 85, 104, 185, 204, 136, 155, 236, 255};
  for (std::uint8_t colour = 0; colour < 16; ++colour) {
    const monitor::Rgb shown = monitor::shade_colour(colour, amber);
    SCOPED_TRACE(int{colour});
    // Up to light grey a fraction of the normal shade (CC 88 00), above it towards bright.
    if (luma[colour] <= 170) {
      EXPECT_NEAR(shown.red, 0xCC * luma[colour] / 170.0, 1);
      EXPECT_NEAR(shown.green, 0x88 * luma[colour] / 170.0, 1);
      EXPECT_EQ(shown.blue, 0);
    } else {
      EXPECT_NEAR(shown.red, 0xCC + (0xFF - 0xCC) * (luma[colour] - 170) / 85.0, 1);
      EXPECT_NEAR(shown.blue, 0x33 * (luma[colour] - 170) / 85.0, 1);
    }
    const int ansi = monitor::ansi_colour(colour, amber);
    EXPECT_EQ(ansi, colour == 0 ? 0 : (2 * luma[colour] >= 170 + 255 ? 11 : 3));
  }
}

}  // namespace
}  // namespace orv::monitor
