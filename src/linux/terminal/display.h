#pragma once

#include <optional>

#include "front/monitor/look.h"
#include "front/terminal/capabilities.h"
#include "front/terminal/encoder.h"
#include "message/fault.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::linux_terminal {

// Shows the screen on standard output the way the user's terminal can show it (a screen in
// mode 7 as the monochrome monitor of the phosphor shows it), and leaves the cursor on a
// fresh line below the console's cursor for the shell's prompt. Nothing when all of it was
// written, otherwise the fault of the failed write.
std::optional<Fault> present_screen(const simulated::Screen& screen,
                                    const terminal::Presentation& presentation);

// Shows the screen and leaves the cursor at the start of its last row that shows
// anything, for the fatal message that follows. Nothing or the fault, as above.
std::optional<Fault> present_screen_before_message(const simulated::Screen& screen,
                                                   const terminal::Presentation& presentation);

}  // namespace orv::linux_terminal
