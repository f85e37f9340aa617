#pragma once

#include "front/monitor/look.h"
#include "front/terminal/capabilities.h"
#include "front/terminal/encoder.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::linux_terminal {

// Shows the screen on standard output the way the user's terminal can show it (a screen in
// mode 7 as the monochrome monitor of the phosphor shows it), and leaves the cursor on a
// fresh line below the console's cursor for the shell's prompt. 0 when all of it was
// written, otherwise the errno of the failed write.
int present_screen(const simulated::Screen& screen, const terminal::Presentation& presentation);

// Shows the screen and leaves the cursor at the start of its last row that shows
// anything, for the fatal message that follows. 0 or the errno, as above.
int present_screen_before_message(const simulated::Screen& screen,
                                  const terminal::Presentation& presentation);

}  // namespace orv::linux_terminal
