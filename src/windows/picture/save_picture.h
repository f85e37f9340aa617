#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "front/monitor/look.h"
#include "machine/answers.h"
#include "message/fault.h"
#include "platform/simulated/simulated_pc.h"
#include "windows/output/safe_file.h"

namespace orv::windows_picture {

// The name of the console font shipped beside the program for the cells of the adapter's
// screen in that video mode: FullGreek-VGA8, -VGA14 or -VGA16 of Debian's console-setup,
// uncompressed (the fonts are in the public domain; the zip holds the notice of the fonts
// they were drawn from).
std::string shipped_font_name(Adapter adapter, std::uint8_t video_mode);

// The font as read: its bytes, or why there are none.
struct FontFile {
  std::string path;  // "" when no font was named and none is beside the program
  OrFault<std::string> bytes;
};

// Draws the screen in the adapter's cells as the monitor shows it with the font (a PSF
// file, not compressed) and writes it as a PNG file at path, whole or not at all, never
// over the inputs. Nothing when it was written, otherwise the fault of drawing or writing
// it.
std::optional<Fault> save_picture(const simulated::Screen& screen, Adapter adapter,
                                  MonitorKind monitor, const std::string& path,
                                  const FontFile& font,
                                  const std::vector<windows_output::InputFile>& inputs);

}  // namespace orv::windows_picture
