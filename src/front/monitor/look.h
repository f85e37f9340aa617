#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How a cell of the text screen looks on the machine's monitor: the one place that decides
// a colour, for the terminal and for the picture alike.
namespace orv::monitor {

// The colour of a monochrome monitor's phosphor: the IBM 5151's green, amber or white.
enum class Phosphor : std::uint8_t { green, amber, white };

// "green", "amber" or "white"; nothing for any other name.
std::optional<Phosphor> phosphor_named(std::string_view name);

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The monitor the screen is shown on: a colour display with the CGA palette in the colour
// text modes, a monochrome display in mode 7 (the monochrome adapter's mode).
struct Monitor {
  bool monochrome = false;
  Phosphor phosphor = Phosphor::green;
};

Monitor monitor_for(std::uint8_t video_mode, Phosphor phosphor);

// Shades of the monochrome monitor, numbered where the CGA palette has the same lightness.
inline constexpr std::uint8_t BLACK = 0;
inline constexpr std::uint8_t NORMAL = 7;
inline constexpr std::uint8_t BRIGHT = 15;

// A cell's look: its glyph drawn in the foreground shade over the background shade,
// perhaps underlined. A shade is 0 to 15, a CGA colour on a colour monitor, and BLACK,
// NORMAL or BRIGHT on a monochrome one. Blinking is drawn steady.
struct CellLook {
  std::uint8_t foreground = NORMAL;
  std::uint8_t background = BLACK;
  bool underline = false;
  // A glyph in its own background's shade cannot be seen.
  bool glyph_shows() const { return foreground != background; }
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// Colour text: foreground bits 0-3, background bits 4-6. Mode 7, as the monochrome adapter
// decodes the attribute: foreground 0 on background 7 is reverse video; any other
// foreground 0 is invisible; foreground 1 is underlined; bit 3 is bright; any other
// background shows black.
CellLook look_of(std::uint8_t attribute, const Monitor& monitor);

// The colour a shade shows on the monitor.
Rgb shade_colour(std::uint8_t shade, const Monitor& monitor);

// The ANSI colour (0 to 7, 8 to 15 their bright forms) that stands for a shade where only
// the 16 terminal colours can be named.
int ansi_colour(std::uint8_t shade, const Monitor& monitor);

// The entry of the 256-colour palette (the 6 x 6 x 6 cube, 16 to 231, and the grey ramp,
// 232 to 255) nearest to the colour. Entries 0 to 15 are left out: terminal themes change
// them.
int nearest_256_colour(const Rgb& colour);

}  // namespace orv::monitor
