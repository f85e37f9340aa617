#pragma once

#include "platform/simulated/simulated_pc.h"

namespace orv::linux_host {

// Saves the screen as an 80 x 25 text-mode image: 4000 bytes, each cell its character
// byte then its attribute byte, row by row. False when the file cannot be written.
bool write_screen_image(const simulated::Screen& screen, const char* path);

}  // namespace orv::linux_host
