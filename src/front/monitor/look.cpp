#include "front/monitor/look.h"

#include <array>

#include "base/pc.h"

namespace orv::monitor {

namespace {

// The CGA palette; colour 6 is brown, not dark yellow.
constexpr Rgb CGA_PALETTE[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The look of each monochrome kind: the colour of an unlit dot and of a lit one at the
// normal and at the bright intensity, with the ANSI colours that stand for the three. A
// phosphor glows on black; the LCD's crystal darkens a pale grey-green panel, so its
// brightest dots are the darkest.
struct MonochromeShades {
  Rgb unlit;
  Rgb normal;
  Rgb bright;
  int ansi_unlit;
  int ansi_normal;
  int ansi_bright;
};

constexpr MonochromeShades shades_of(MonitorKind kind) {
  switch (kind) {
    case MONITOR_AMBER:
      return {{0, 0, 0}, {0xCC, 0x88, 0x00}, {0xFF, 0xBB, 0x33}, 0, 3, 11};
    case MONITOR_WHITE:
      return {{0, 0, 0}, {0xAA, 0xAA, 0xAA}, {0xFF, 0xFF, 0xFF}, 0, 7, 15};
    case MONITOR_LCD:
      return {{0xA8, 0xB8, 0x98}, {0x48, 0x58, 0x68}, {0x10, 0x18, 0x38}, 7, 4, 0};
    case MONITOR_COLOUR:
    case MONITOR_GREEN:
      break;
  }
  return {{0, 0, 0}, {0x00, 0xAA, 0x00}, {0x55, 0xFF, 0x55}, 0, 2, 10};
}

// Luma, 0 to 255, by the weights of television's luminance signal (ITU-R BT.601): how
// brightly a monochrome monitor shows what a colour adapter sends.
int luminance(const Rgb& colour) {
  return (299 * colour.red + 587 * colour.green + 114 * colour.blue + 500) / 1000;
}

// Light grey, the colour of normal text, lights at the normal intensity; white at the
// bright one.
constexpr int NORMAL_LUMINANCE = 0xAA;
constexpr int BRIGHT_LUMINANCE = 0xFF;

// The channel at step of steps from one value to another, rounded to the nearest.
std::uint8_t between(std::uint8_t from, std::uint8_t to, int step, int steps) {
  const int change = (to - from) * step;
  return static_cast<std::uint8_t>(from + (change + (change < 0 ? -steps : steps) / 2) / steps);
}

Rgb between(const Rgb& from, const Rgb& to, int step, int steps) {
  return {between(from.red, to.red, step, steps), between(from.green, to.green, step, steps),
          between(from.blue, to.blue, step, steps)};
}

Rgb monochrome_colour(const Rgb& colour, const MonochromeShades& shades) {
  const int luma = luminance(colour);
  if (luma <= NORMAL_LUMINANCE) return between(shades.unlit, shades.normal, luma, NORMAL_LUMINANCE);
  return between(shades.normal, shades.bright, luma - NORMAL_LUMINANCE,
                 BRIGHT_LUMINANCE - NORMAL_LUMINANCE);
}

int monochrome_ansi(std::uint8_t shade, const MonochromeShades& shades) {
  if (shade == BLACK) return shades.ansi_unlit;
  const bool bright = 2 * luminance(CGA_PALETTE[shade]) >= NORMAL_LUMINANCE + BRIGHT_LUMINANCE;
  return bright ? shades.ansi_bright : shades.ansi_normal;
}

// CGA orders its colour bits blue, green, red from the lowest; ANSI orders them red,
// green, blue.
int ansi_of_cga(int colour) {
  return (colour & 8) | ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2);
}

CellLook monochrome_look(std::uint8_t attribute) {
  const int foreground = attribute & 0x07;
  const int background = (attribute >> 4) & 0x07;
  if (foreground == 0) {
    return background == 7 ? CellLook{BLACK, NORMAL, false} : CellLook{BLACK, BLACK, false};
  }
  const std::uint8_t shade = (attribute & 0x08) != 0 ? BRIGHT : NORMAL;
  return CellLook{shade, BLACK, foreground == 1};
}

constexpr int CUBE_LEVELS[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

constexpr int FIRST_GREY = 232;
constexpr int GREY_COUNT = 24;

Rgb entry_256(int index) {
  if (index >= FIRST_GREY) {
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - FIRST_GREY));
    return {grey, grey, grey};
  }
  const int cube = index - 16;
  return {static_cast<std::uint8_t>(CUBE_LEVELS[cube / 36]),
          static_cast<std::uint8_t>(CUBE_LEVELS[cube / 6 % 6]),
          static_cast<std::uint8_t>(CUBE_LEVELS[cube % 6])};
}

int distance(const Rgb& a, const Rgb& b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

constexpr int magnitude(int value) {
  return value < 0 ? -value : value;
}

// The cube level nearest to each value of a channel, the lower of two as near. The cube is
// the product of its channels' levels, so the nearest cube entry has the nearest level in
// each channel.
constexpr std::array<std::uint8_t, 256> NEAREST_CUBE_LEVEL = [] {
  std::array<std::uint8_t, 256> nearest{};
  for (int value = 0; value < 256; ++value) {
    for (int level = 1; level < 6; ++level) {
      if (magnitude(CUBE_LEVELS[level] - value) < magnitude(CUBE_LEVELS[nearest[value]] - value)) {
        nearest[value] = static_cast<std::uint8_t>(level);
      }
    }
  }
  return nearest;
}();

// The grey of the ramp nearest to a colour, by the sum of its channels, the lower of two as
// near: the distance to grey g grows with the distance of 3g from that sum.
constexpr std::array<std::uint8_t, 3 * 255 + 1> NEAREST_GREY = [] {
  std::array<std::uint8_t, 3 * 255 + 1> nearest{};
  for (int sum = 0; sum <= 3 * 255; ++sum) {
    for (int grey = 1; grey < GREY_COUNT; ++grey) {
      if (magnitude(3 * (8 + 10 * grey) - sum) < magnitude(3 * (8 + 10 * nearest[sum]) - sum)) {
        nearest[sum] = static_cast<std::uint8_t>(grey);
      }
    }
  }
  return nearest;
}();

}  // namespace

Monitor monitor_for(std::uint8_t video_mode, MonitorKind kind) {
  const bool monochrome_adapter = video_mode == PC_MONOCHROME_TEXT_MODE;
  if (monochrome_adapter && kind == MONITOR_COLOUR) kind = MONITOR_GREEN;
  return Monitor{kind, monochrome_adapter};
}

CellLook look_of(std::uint8_t attribute, const Monitor& monitor) {
  if (monitor.monochrome_attributes) return monochrome_look(attribute);
  return CellLook{static_cast<std::uint8_t>(attribute & 0x0F),
                  static_cast<std::uint8_t>((attribute >> 4) & 0x07), false};
}

Rgb shade_colour(std::uint8_t shade, const Monitor& monitor) {
  const Rgb colour = CGA_PALETTE[shade & 0x0F];
  if (monitor.kind == MONITOR_COLOUR) return colour;
  return monochrome_colour(colour, shades_of(monitor.kind));
}

int ansi_colour(std::uint8_t shade, const Monitor& monitor) {
  if (monitor.kind == MONITOR_COLOUR) return ansi_of_cga(shade & 0x0F);
  return monochrome_ansi(shade & 0x0F, shades_of(monitor.kind));
}

// The nearest entry of the cube and the nearest of the ramp, the cube's where they are as
// near: the lowest of the entries nearest to the colour.
int nearest_256_colour(const Rgb& colour) {
  const int cube = 16 + 36 * NEAREST_CUBE_LEVEL[colour.red] + 6 * NEAREST_CUBE_LEVEL[colour.green] +
                   NEAREST_CUBE_LEVEL[colour.blue];
  const int grey = FIRST_GREY + NEAREST_GREY[colour.red + colour.green + colour.blue];
  return distance(entry_256(grey), colour) < distance(entry_256(cube), colour) ? grey : cube;
}

}  // namespace orv::monitor
