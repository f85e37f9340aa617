#pragma once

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

// Appends the SGR sequence that changes the terminal from one pen to the other, naming
// only the parts that differ; nothing when they are the same.
void append_pen_change(ScreenBytes& out, const Pen& from, const Pen& to, DisplayStyle style,
                       const monitor::Monitor& monitor);

}  // namespace orv::terminal
