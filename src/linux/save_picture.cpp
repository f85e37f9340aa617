#include "linux/save_picture.h"

#include <unistd.h>

#include "front/commands/screen_image.h"
#include "front/picture/console_font.h"
#include "front/picture/screen_picture.h"
#include "message/printable.h"

namespace orv::linux_program {

namespace {

std::string default_font_file(int height) {
  return picture::default_font_name(height) + ".psf.gz";
}

}  // namespace

std::optional<Fault> save_picture(const simulated::Screen& screen, Adapter adapter,
                                  MonitorKind monitor, const std::string& path,
                                  const std::string& font_file, const commands::RunInputs& inputs) {
  const std::string name = commands::output_name(path);
  const int height = picture::cell_geometry(adapter, screen.mode).height;
  if (font_file.empty()) {
    return failed(
        "cannot draw the picture", name,
        because("no console font " + default_font_file(height) + " in " + FONT_FOLDERS[0] +
                " (install console-setup-linux, or name a font in ORVANDELMUIR_FONT)"));
  }
  const picture::FontReading font = picture::read_console_font(font_file, height);
  if (!font) {
    return failed("cannot draw the picture", name,
                  because("the font " + printable(font_file) + ": " + font.fault().cause));
  }
  const std::string png =
      picture::encode_png(picture::draw_screen(screen, adapter, *font, monitor));
  if (std::optional<Fault> fault = commands::write_file_safely(path, png, inputs)) {
    return failed("cannot write the picture", name, *fault);
  }
  return std::nullopt;
}

std::string picture_font(const char* named, Adapter adapter, std::uint8_t video_mode) {
  if (named != nullptr && *named != '\0') return named;
  const std::string name = default_font_file(picture::cell_geometry(adapter, video_mode).height);
  for (const char* folder : FONT_FOLDERS) {
    const std::string path = std::string(folder) + "/" + name;
    if (access(path.c_str(), R_OK) == 0) return path;
  }
  return "";
}

}  // namespace orv::linux_program
