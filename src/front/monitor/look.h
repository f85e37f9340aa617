#pragma once

#include <cstdint>

#include "machine/monitor.h"

// How a cell of the text screen looks on the machine's monitor: the one place that decides
// a colour, for the terminal and for the picture alike.
namespace orv::monitor {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The monitor the screen is shown on, and whether the attributes are decoded as the
// monochrome adapter decodes them (mode 7, the monochrome adapter's mode) or as colour text.
struct Monitor {
  MonitorKind kind = MONITOR_COLOUR;
  bool monochrome_attributes = false;
  friend bool operator==(const Monitor&, const Monitor&) = default;
};

// A screen in mode 7 comes from a monochrome adapter, which cannot drive a colour display:
// asked for one, it is shown on its own green monitor.
Monitor monitor_for(std::uint8_t video_mode, MonitorKind kind);

// The three shades of the monochrome adapter, numbered as the CGA colours that light a
// monochrome monitor as brightly: unlit, normal (light grey) and bright (white).
inline constexpr std::uint8_t BLACK = 0;
inline constexpr std::uint8_t NORMAL = 7;
inline constexpr std::uint8_t BRIGHT = 15;

// A cell's look: its glyph drawn in the foreground shade over the background shade,
// perhaps underlined. A shade is 0 to 15: a CGA colour for colour text, and BLACK, NORMAL
// or BRIGHT for the monochrome adapter's attributes. Blinking is drawn steady.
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

// The colour a shade shows on the monitor. A colour monitor shows the CGA palette. A
// monochrome one shows each CGA colour as a brightness of its phosphor, by the colour's
// luminance (ITU-R BT.601 weights): from unlit at black to the normal intensity at light
// grey, then to the bright intensity at white; so the monochrome adapter's three shades
// come out as that adapter draws them. The LCD shows the same scale from its pale panel
// to its darkest dot.
Rgb shade_colour(std::uint8_t shade, const Monitor& monitor);

// The ANSI colour (0 to 7, 8 to 15 their bright forms) that stands for a shade where only
// the 16 terminal colours can be named. On a monochrome monitor only the monitor's own
// three are named: black stays unlit, a colour from halfway between light grey and white
// up is bright, any other is normal.
int ansi_colour(std::uint8_t shade, const Monitor& monitor);

// The entry of the 256-colour palette (the 6 x 6 x 6 cube, 16 to 231, and the grey ramp,
// 232 to 255) nearest to the colour. Entries 0 to 15 are left out: terminal themes change
// them.
int nearest_256_colour(const Rgb& colour);

}  // namespace orv::monitor
