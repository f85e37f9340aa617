#pragma once

#include <cstdint>

#include "front/monitor/look.h"
#include "front/terminal/capabilities.h"
#include "front/terminal/screen_bytes.h"

namespace orv::terminal {

// What the terminal draws a cell with. In the colour styles the foreground and background
// are shades of the monitor (look.h); in the monochrome style the foreground is 1 for
// bright (bold) and the background 1 for reverse video. UNSET: not yet chosen.
struct Pen {
  static constexpr int UNSET = -1;
  int foreground = UNSET;
  int background = UNSET;
  bool underline = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The pen that draws a cell of this look. Monochrome: a bright shade is bold, and a dark
// glyph on a lit background is reverse video.
Pen pen_for(const monitor::CellLook& look, DisplayStyle style);

// Writes the changes of pen for a terminal of one style showing one monitor. The parameters
// that select a shade are worked out the first time the shade is used.
class PenChanges {
 public:
  PenChanges(DisplayStyle style, const monitor::Monitor& monitor)
      : style_(style), monitor_(monitor) {}

  // Appends the SGR sequence that changes the terminal from one pen to the other, naming
  // only the parts that differ; nothing when they are the same.
  void append(ScreenBytes& out, const Pen& from, const Pen& to);

  DisplayStyle style() const { return style_; }
  const monitor::Monitor& monitor() const { return monitor_; }

 private:
  // The parameters that select one shade as foreground or background: at the longest
  // "38;2;255;255;255".
  struct ShadeParameters {
    char text[ScreenBytes::PADDED_LENGTH];
    std::uint8_t length = 0;
  };

  // Inline where the shade is known already, as it mostly is.
  const ShadeParameters& shade_parameters(bool background, int shade) {
    const ShadeParameters& known = shades_[background ? 1 : 0][shade & 15];
    return known.length > 0 ? known : work_out_shade(background, shade);
  }
  const ShadeParameters& work_out_shade(bool background, int shade);

  DisplayStyle style_;
  monitor::Monitor monitor_;
  ShadeParameters shades_[2][16];  // foreground, background
};

}  // namespace orv::terminal
