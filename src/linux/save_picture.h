#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "front/commands/system.h"
#include "front/monitor/look.h"
#include "machine/answers.h"
#include "message/fault.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::linux_program {

// The folders of console fonts: Debian's console-setup-linux installs its fonts in the
// first, other systems in the others.
inline constexpr const char* FONT_FOLDERS[] = {
    "/usr/share/consolefonts", "/usr/share/kbd/consolefonts", "/usr/lib/kbd/consolefonts"};

// The font a picture of the adapter's screen in that video mode is drawn with: the one
// named (ORVANDELMUIR_FONT) when it is not empty, else the default font of the height of
// its cells in the first folder that holds it; "" when there is none.
std::string picture_font(const char* named, Adapter adapter, std::uint8_t video_mode);

// Draws the screen in the adapter's cells as the machine's monitor shows it with the font
// at font_path (picture_font), and writes it as a PNG file at path ("-": standard output),
// whole or not at all, never over the run's inputs. Returns nothing when the picture was
// written, otherwise the fault of drawing or writing it; running out of memory throws
// std::bad_alloc, which the run reports.
std::optional<Fault> save_picture(const simulated::Screen& screen, Adapter adapter,
                                  MonitorKind monitor, const std::string& path,
                                  const std::string& font_path, const commands::RunInputs& inputs);

}  // namespace orv::linux_program
