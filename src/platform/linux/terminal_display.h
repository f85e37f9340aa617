#pragma once

#include "platform/profile/simulated_pc.h"

namespace orv::linux_host {

// Shows the screen on standard output the way the user's terminal can show it.
void present_screen(const profile::Screen& screen);

}  // namespace orv::linux_host
