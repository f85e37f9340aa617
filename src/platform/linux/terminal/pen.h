#pragma once

#include <cstdint>
#include <string>

#include "platform/linux/terminal/capabilities.h"

namespace orv::linux_host {

// What the terminal draws a cell with. In the colour styles the foreground is a CGA
// colour 0 to 15 and the background 0 to 7; in the monochrome style the foreground is
// 1 for bright (bold) and the background 1 for reverse video. UNSET: not yet chosen.
struct Pen {
  static constexpr int UNSET = -1;
  int foreground = UNSET;
  int background = UNSET;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The pen a cell of this attribute is drawn with. Attribute bit 7 (blink) is not shown,
// and the background comes from bits 4 to 6 only.
Pen pen_for(std::uint8_t attribute, DisplayStyle style);

// Monochrome: a glyph in the colour of its own background cannot be seen on the PC, so
// it is drawn blank.
bool is_hidden_in_monochrome(std::uint8_t attribute);

// Appends the SGR sequence that changes the terminal from one pen to the other, naming
// only the parts that differ; nothing when they are the same.
void append_pen_change(std::string& out, const Pen& from, const Pen& to, DisplayStyle style);

}  // namespace orv::linux_host
