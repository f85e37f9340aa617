#include "front/terminal/pen.h"

namespace orv::terminal {

namespace {

// The parameters of one SGR sequence, written as they come: the sequence opens with the
// first and closes after the last, and without any nothing is written.
class Parameters {
 public:
  explicit Parameters(ScreenBytes& out) : out_(out) {}

  ScreenBytes& next() {
    out_.append(empty_ ? std::string_view("\x1b[") : std::string_view(";"));
    empty_ = false;
    return out_;
  }
  void close() {
    if (!empty_) out_.append('m');
  }

 private:
  ScreenBytes& out_;
  bool empty_ = true;
};

// The SGR parameters that select a shade, with selector 38 (foreground) or 48 (background).
void append_shade(Parameters& parameters, int selector, int shade, DisplayStyle style,
                  const monitor::Monitor& monitor) {
  const auto shade_byte = static_cast<std::uint8_t>(shade);
  ScreenBytes& out = parameters.next();
  if (style == DisplayStyle::truecolor) {
    const monitor::Rgb rgb = monitor::shade_colour(shade_byte, monitor);
    out.append_number(selector);
    out.append(";2;");
    out.append_number(rgb.red);
    out.append(';');
    out.append_number(rgb.green);
    out.append(';');
    out.append_number(rgb.blue);
    return;
  }
  if (style == DisplayStyle::ansi256) {
    out.append_number(selector);
    out.append(";5;");
    out.append_number(monitor::nearest_256_colour(monitor::shade_colour(shade_byte, monitor)));
    return;
  }
  const int ansi = monitor::ansi_colour(shade_byte, monitor);
  if (selector == 48) {
    out.append_number(40 + (ansi & 7));
  } else {
    out.append_number((ansi & 8 ? 90 : 30) + (ansi & 7));
  }
}

void append_colours(Parameters& parameters, const Pen& from, const Pen& to, DisplayStyle style,
                    const monitor::Monitor& monitor) {
  if (to.foreground != from.foreground) {
    append_shade(parameters, 38, to.foreground, style, monitor);
  }
  if (to.background != from.background) {
    append_shade(parameters, 48, to.background, style, monitor);
  }
}

void append_monochrome(Parameters& parameters, const Pen& from, const Pen& to) {
  if (from.foreground == 1 && to.foreground != 1) parameters.next().append("22");
  if (from.background == 1 && to.background != 1) parameters.next().append("27");
  if (from.foreground != 1 && to.foreground == 1) parameters.next().append('1');
  if (from.background != 1 && to.background == 1) parameters.next().append('7');
}

}  // namespace

Pen pen_for(const monitor::CellLook& look, DisplayStyle style) {
  if (style != DisplayStyle::monochrome)
    return Pen{look.foreground, look.background, look.underline};
  const bool reverse = look.background != monitor::BLACK && (look.foreground & 7) == 0;
  return Pen{(look.foreground & 8) != 0 ? 1 : 0, reverse ? 1 : 0, look.underline};
}

void append_pen_change(ScreenBytes& out, const Pen& from, const Pen& to, DisplayStyle style,
                       const monitor::Monitor& monitor) {
  if (from == to) return;
  Parameters parameters(out);
  if (style == DisplayStyle::monochrome) {
    append_monochrome(parameters, from, to);
  } else {
    append_colours(parameters, from, to, style, monitor);
  }
  if (from.underline != to.underline) parameters.next().append(to.underline ? "4" : "24");
  parameters.close();
}

}  // namespace orv::terminal
