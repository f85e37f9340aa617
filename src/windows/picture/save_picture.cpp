#include "windows/picture/save_picture.h"

#include "escaping/printable.h"
#include "front/picture/console_font.h"
#include "front/picture/screen_picture.h"
#include "windows/picture/wic_png.h"

namespace orv::windows_picture {

namespace {

bool is_gzip(std::string_view bytes) {
  return bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b';
}

}  // namespace

std::string shipped_font_name(Adapter adapter, std::uint8_t video_mode) {
  return picture::default_font_name(picture::cell_geometry(adapter, video_mode).height) + ".psf";
}

std::string save_picture(const simulated::Screen& screen, Adapter adapter, MonitorKind monitor,
                         const std::string& path, const FontFile& font,
                         const std::vector<windows_output::InputFile>& inputs) {
  const std::string picture = "the picture " + printable(path);
  if (font.path.empty()) {
    return "cannot draw " + picture + ": no console font " +
           shipped_font_name(adapter, screen.mode) +
           " beside the program (name a PSF font in ORVANDELMUIR_FONT)";
  }
  const std::string named = "cannot draw " + picture + ": the font " + printable(font.path) + ": ";
  if (!font.bytes) return named + font.fault;
  if (is_gzip(*font.bytes)) return named + "compressed; name the uncompressed .psf file";
  const picture::FontReading reading =
      picture::parse_console_font(*font.bytes, picture::cell_geometry(adapter, screen.mode).height);
  if (!reading.fault.empty()) return named + reading.fault;
  const std::string png =
      windows_picture::encode_png(picture::draw_screen(screen, adapter, reading.font, monitor));
  if (png.empty()) return "cannot draw " + picture + ": the PNG could not be encoded";
  const std::string fault = windows_output::write_file_safely(path, png, inputs);
  if (!fault.empty()) return "cannot write " + picture + ": " + fault;
  return "";
}

}  // namespace orv::windows_picture
