#include "windows/picture/save_picture.h"

#include "front/picture/console_font.h"
#include "front/picture/screen_picture.h"
#include "message/printable.h"
#include "windows/picture/wic_png.h"

namespace orv::windows_picture {

namespace {

bool is_gzip(std::string_view bytes) {
  return bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b';
}

// The font file's bytes as a font of glyphs that tall, or why they are none.
picture::FontReading font_of(const FontFile& font, int height) {
  if (!font.bytes) return font.bytes.fault();
  if (is_gzip(*font.bytes)) return because("compressed; name the uncompressed .psf file");
  return picture::parse_console_font(*font.bytes, height);
}

}  // namespace

std::string shipped_font_name(Adapter adapter, std::uint8_t video_mode) {
  return picture::default_font_name(picture::cell_geometry(adapter, video_mode).height) + ".psf";
}

std::optional<Fault> save_picture(const simulated::Screen& screen, Adapter adapter,
                                  MonitorKind monitor, const std::string& path,
                                  const FontFile& font,
                                  const std::vector<windows_output::InputFile>& inputs) {
  const std::string name = printable(path);
  if (font.path.empty()) {
    return failed("cannot draw the picture", name,
                  because("no console font " + shipped_font_name(adapter, screen.mode) +
                          " beside the program (name a PSF font in ORVANDELMUIR_FONT)"));
  }
  const picture::FontReading reading =
      font_of(font, picture::cell_geometry(adapter, screen.mode).height);
  if (!reading) {
    return failed("cannot draw the picture", name,
                  because("the font " + printable(font.path) + ": " + reading.fault().cause));
  }
  const std::string png =
      windows_picture::encode_png(picture::draw_screen(screen, adapter, *reading, monitor));
  if (png.empty()) {
    return failed("cannot draw the picture", name, because("the PNG could not be encoded"));
  }
  if (std::optional<Fault> fault = windows_output::write_file_safely(path, png, inputs)) {
    return failed("cannot write the picture", name, *fault);
  }
  return std::nullopt;
}

}  // namespace orv::windows_picture
