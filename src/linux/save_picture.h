#pragma once

#include <string>

#include <vector>

#include "front/monitor/look.h"
#include "linux/output/input_files.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::linux_program {

// The console font a picture is drawn with when none is named: Debian's console-setup-linux
// installs it in the first of these folders, other systems in the others. Of that package's
// 8 x 16 VGA fonts it is one of the few with the double-line frame glyphs (the Uni2 fonts
// show them with single-line ones) and all but six of code page 437's glyphs.
inline constexpr const char* DEFAULT_FONT_NAME = "FullGreek-VGA16.psf.gz";
inline constexpr const char* FONT_FOLDERS[] = {
    "/usr/share/consolefonts", "/usr/share/kbd/consolefonts", "/usr/lib/kbd/consolefonts"};

// The font a picture is drawn with: the one named (ORVANDELMUIR_FONT) when it is not
// empty, else the default font in the first folder that holds it; "" when there is none.
std::string picture_font(const char* named);

// Draws the screen as the machine's monitor shows it with the font at font_path
// (picture_font), and writes it as a PNG file at path, whole or not at all, never over the
// run's inputs. Returns "" when the picture was written, otherwise the one-line message
// that says why not; running out of memory throws std::bad_alloc, which the run reports.
std::string save_picture(const simulated::Screen& screen, MonitorKind monitor,
                         const std::string& path, const std::string& font_path,
                         const std::vector<linux_output::InputFile>& inputs);

}  // namespace orv::linux_program
