#include "front/terminal/pen.h"

namespace orv::terminal {

namespace {

void append_parameter(std::string& out, const std::string& parameter) {
  if (!out.empty()) out += ';';
  out += parameter;
}

// The SGR parameters that select a shade, with selector 38 (foreground) or 48 (background).
std::string shade_parameter(int selector, int shade, DisplayStyle style,
                            const monitor::Monitor& monitor) {
  const auto shade_byte = static_cast<std::uint8_t>(shade);
  if (style == DisplayStyle::truecolor) {
    const monitor::Rgb rgb = monitor::shade_colour(shade_byte, monitor);
    return std::to_string(selector) + ";2;" + std::to_string(rgb.red) + ';' +
           std::to_string(rgb.green) + ';' + std::to_string(rgb.blue);
  }
  if (style == DisplayStyle::ansi256) {
    return std::to_string(selector) + ";5;" +
           std::to_string(monitor::nearest_256_colour(monitor::shade_colour(shade_byte, monitor)));
  }
  const int ansi = monitor::ansi_colour(shade_byte, monitor);
  if (selector == 48) return std::to_string(40 + (ansi & 7));
  return std::to_string((ansi & 8 ? 90 : 30) + (ansi & 7));
}

std::string colour_parameters(const Pen& from, const Pen& to, DisplayStyle style,
                              const monitor::Monitor& monitor) {
  std::string parameters;
  if (to.foreground != from.foreground) {
    append_parameter(parameters, shade_parameter(38, to.foreground, style, monitor));
  }
  if (to.background != from.background) {
    append_parameter(parameters, shade_parameter(48, to.background, style, monitor));
  }
  return parameters;
}

std::string monochrome_parameters(const Pen& from, const Pen& to) {
  std::string parameters;
  if (from.foreground == 1 && to.foreground != 1) append_parameter(parameters, "22");
  if (from.background == 1 && to.background != 1) append_parameter(parameters, "27");
  if (from.foreground != 1 && to.foreground == 1) append_parameter(parameters, "1");
  if (from.background != 1 && to.background == 1) append_parameter(parameters, "7");
  return parameters;
}

}  // namespace

Pen pen_for(const monitor::CellLook& look, DisplayStyle style) {
  if (style != DisplayStyle::monochrome)
    return Pen{look.foreground, look.background, look.underline};
  const bool reverse = look.background != monitor::BLACK && (look.foreground & 7) == 0;
  return Pen{(look.foreground & 8) != 0 ? 1 : 0, reverse ? 1 : 0, look.underline};
}

void append_pen_change(std::string& out, const Pen& from, const Pen& to, DisplayStyle style,
                       const monitor::Monitor& monitor) {
  if (from == to) return;
  std::string parameters = style == DisplayStyle::monochrome
                               ? monochrome_parameters(from, to)
                               : colour_parameters(from, to, style, monitor);
  if (from.underline != to.underline) append_parameter(parameters, to.underline ? "4" : "24");
  if (parameters.empty()) return;
  out += "\x1b[";
  out += parameters;
  out += 'm';
}

}  // namespace orv::terminal
