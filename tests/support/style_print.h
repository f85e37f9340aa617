#pragma once

#include <ostream>

#include "front/terminal/capabilities.h"

namespace orv::terminal {

// GoogleTest shows a display style by its name: "truecolor", "ansi16" ... Every test that
// prints a style includes this, so that each prints it the same way.
inline void PrintTo(DisplayStyle style, std::ostream* out) {
  switch (style) {
    case DisplayStyle::plain:
      *out << "plain";
      return;
    case DisplayStyle::monochrome:
      *out << "monochrome";
      return;
    case DisplayStyle::ansi16:
      *out << "ansi16";
      return;
    case DisplayStyle::ansi256:
      *out << "ansi256";
      return;
    case DisplayStyle::truecolor:
      *out << "truecolor";
      return;
  }
  *out << "style " << static_cast<int>(style);
}

}  // namespace orv::terminal
