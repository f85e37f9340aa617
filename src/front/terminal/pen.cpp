/*
 * Turns a cell's look into a pen, and a step from one pen to another into a single SGR sequence.
 * The two pens are compared part by part, and each difference goes through a small writer that
 * adds the opening, separators and final m. In the colour styles the text for a shade comes from a
 * table filled on first use, which holds only for the object's own style and monitor.
 */
#include "front/terminal/pen.h"

namespace orv::terminal {

namespace {

// The parameters of one SGR sequence, written as they come: the sequence opens with the
// first and closes after the last, and without any nothing is written.
class Parameters {
 public:
  explicit Parameters(ScreenBytes& out) : out_(out) {}

  ScreenBytes& next() {
    if (empty_) {
      out_.append("\x1b[");
    } else {
      out_.append(';');
    }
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

// An UNSET part counts as off here: from -1 to 0 writes nothing, from -1 to 1 switches it on.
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
  // The mask drops the bright bit, so shades 0 and 8 both count as dark: 8 on 7 becomes bold and
  // reverse.
  const bool reverse = look.background != monitor::BLACK && (look.foreground & 7) == 0;
  return Pen{(look.foreground & 8) != 0 ? 1 : 0, reverse ? 1 : 0, look.underline};
}

const PenChanges::ShadeParameters& PenChanges::work_out_shade(bool background, int shade) {
  ShadeParameters& known = shades_[background ? 1 : 0][shade & 15];
  const auto shade_byte = static_cast<std::uint8_t>(shade);
  char* at = known.text;
  const auto number = [&at](int value) { at = put_number(value, at); };
  if (style_ == DisplayStyle::truecolor) {
    const monitor::Rgb rgb = monitor::shade_colour(shade_byte, monitor_);
    number(background ? 48 : 38);
    for (const int channel : {2, int{rgb.red}, int{rgb.green}, int{rgb.blue}}) {
      *at++ = ';';
      number(channel);
    }
  } else if (style_ == DisplayStyle::ansi256) {
    number(background ? 48 : 38);
    *at++ = ';';
    number(5);
    *at++ = ';';
    number(monitor::nearest_256_colour(monitor::shade_colour(shade_byte, monitor_)));
  } else {
    const int ansi = monitor::ansi_colour(shade_byte, monitor_);
    // The bright bit counts only for a foreground: colour 12 gives 94 there, but 44 as a
    // background.
    number(background ? 40 + (ansi & 7) : (ansi & 8 ? 90 : 30) + (ansi & 7));
  }
  // A length above zero is what marks the entry as known, so later lookups skip this work.
  known.length = static_cast<std::uint8_t>(at - known.text);
  return known;
}

void PenChanges::append(ScreenBytes& out, const Pen& from, const Pen& to) {
  if (from == to) return;
  Parameters parameters(out);
  if (style_ == DisplayStyle::monochrome) {
    append_monochrome(parameters, from, to);
  } else {
    if (to.foreground != from.foreground) {
      const ShadeParameters& shade = shade_parameters(false, to.foreground);
      parameters.next().append_padded(shade.text, shade.length);
    }
    if (to.background != from.background) {
      const ShadeParameters& shade = shade_parameters(true, to.background);
      parameters.next().append_padded(shade.text, shade.length);
    }
  }
  if (from.underline != to.underline) parameters.next().append(to.underline ? "4" : "24");
  // Differing monochrome pens may have written no parameter, and then this adds nothing either.
  parameters.close();
}

}  // namespace orv::terminal
