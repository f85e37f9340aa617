#include "platform/linux/terminal/pen.h"

namespace orv::linux_host {

namespace {

struct Rgb {
  int red;
  int green;
  int blue;
};

// The CGA palette; colour 6 is brown, not dark yellow.
constexpr Rgb CGA_PALETTE[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// CGA orders its colour bits blue, green, red from the lowest; ANSI orders them red,
// green, blue.
int ansi_index(int cga_colour) {
  return ((cga_colour & 1) << 2) | (cga_colour & 2) | ((cga_colour & 4) >> 2);
}

void append_parameter(std::string& out, const std::string& parameter) {
  if (!out.empty()) out += ';';
  out += parameter;
}

std::string rgb_parameter(int selector, int cga_colour) {
  const Rgb& rgb = CGA_PALETTE[cga_colour];
  return std::to_string(selector) + ";2;" + std::to_string(rgb.red) + ';' +
         std::to_string(rgb.green) + ';' + std::to_string(rgb.blue);
}

std::string colour_parameters(const Pen& from, const Pen& to, DisplayStyle style) {
  std::string parameters;
  const bool truecolor = style == DisplayStyle::truecolor;
  if (to.foreground != from.foreground) {
    const int index = ansi_index(to.foreground & 7);
    append_parameter(parameters, truecolor ? rgb_parameter(38, to.foreground)
                                           : std::to_string((to.foreground & 8 ? 90 : 30) + index));
  }
  if (to.background != from.background) {
    append_parameter(parameters, truecolor ? rgb_parameter(48, to.background)
                                           : std::to_string(40 + ansi_index(to.background)));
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

Pen pen_for(std::uint8_t attribute, DisplayStyle style) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  if (style != DisplayStyle::monochrome) return Pen{foreground, background};
  // Dark text on a lit background is the monochrome form of inverse video.
  const bool reverse = background != 0 && (foreground & 7) == 0;
  return Pen{(foreground & 8) != 0 ? 1 : 0, reverse ? 1 : 0};
}

bool is_hidden_in_monochrome(std::uint8_t attribute) {
  return (attribute & 0x0F) == ((attribute >> 4) & 0x07);
}

void append_pen_change(std::string& out, const Pen& from, const Pen& to, DisplayStyle style) {
  if (from == to) return;
  const std::string parameters = style == DisplayStyle::monochrome
                                     ? monochrome_parameters(from, to)
                                     : colour_parameters(from, to, style);
  if (parameters.empty()) return;
  out += "\x1b[";
  out += parameters;
  out += 'm';
}

}  // namespace orv::linux_host
