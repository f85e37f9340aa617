#pragma once

#include <optional>

#include "front/monitor/look.h"
#include "front/terminal/capabilities.h"
#include "front/terminal/encoder.h"
#include "message/fault.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::windows_console {

// Shows the screen on standard output. A console where virtual-terminal processing can be
// turned on is painted by the terminal encoder, any other console cell by cell with the
// text mode's attributes; a pipe or a file gets the screen as text (UTF-8). The console's
// modes are given back on every way out. The cursor is left as the ending says. Nothing
// when all of it was written, otherwise the fault in Windows' words.
std::optional<Fault> present_screen(const simulated::Screen& screen,
                                    const terminal::Presentation& presentation,
                                    terminal::ScreenEnding ending);

}  // namespace orv::windows_console
