#include "front/monitor/look.h"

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

struct PhosphorShades {
  Rgb normal;
  Rgb bright;
  int ansi;  // the ANSI colour nearest to the phosphor
};

constexpr PhosphorShades shades_of(Phosphor phosphor) {
  switch (phosphor) {
    case Phosphor::amber:
      return {{0xCC, 0x88, 0x00}, {0xFF, 0xBB, 0x33}, 3};
    case Phosphor::white:
      return {{0xAA, 0xAA, 0xAA}, {0xFF, 0xFF, 0xFF}, 7};
    case Phosphor::green:
      break;
  }
  return {{0x00, 0xAA, 0x00}, {0x55, 0xFF, 0x55}, 2};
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

Rgb entry_256(int index) {
  if (index >= 232) {
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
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

}  // namespace

std::optional<Phosphor> phosphor_named(std::string_view name) {
  if (name == "green") return Phosphor::green;
  if (name == "amber") return Phosphor::amber;
  if (name == "white") return Phosphor::white;
  return std::nullopt;
}

Monitor monitor_for(std::uint8_t video_mode, Phosphor phosphor) {
  return Monitor{video_mode == pc::MONOCHROME_TEXT_MODE, phosphor};
}

CellLook look_of(std::uint8_t attribute, const Monitor& monitor) {
  if (monitor.monochrome) return monochrome_look(attribute);
  return CellLook{static_cast<std::uint8_t>(attribute & 0x0F),
                  static_cast<std::uint8_t>((attribute >> 4) & 0x07), false};
}

Rgb shade_colour(std::uint8_t shade, const Monitor& monitor) {
  if (!monitor.monochrome) return CGA_PALETTE[shade & 0x0F];
  const PhosphorShades phosphor = shades_of(monitor.phosphor);
  if (shade == BRIGHT) return phosphor.bright;
  return shade == NORMAL ? phosphor.normal : Rgb{};
}

int ansi_colour(std::uint8_t shade, const Monitor& monitor) {
  if (!monitor.monochrome) return ansi_of_cga(shade & 0x0F);
  const int phosphor = shades_of(monitor.phosphor).ansi;
  if (shade == BRIGHT) return phosphor + 8;
  return shade == NORMAL ? phosphor : 0;
}

int nearest_256_colour(const Rgb& colour) {
  int nearest = 16;
  for (int index = 17; index < 256; ++index) {
    if (distance(entry_256(index), colour) < distance(entry_256(nearest), colour)) {
      nearest = index;
    }
  }
  return nearest;
}

}  // namespace orv::monitor
