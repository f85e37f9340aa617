#pragma once

#include <optional>
#include <string>

#include "front/commands/system.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::commands {

// How a message names an output, the screen image's or the picture's, after its noun: its
// path made printable, or "to standard output" for "-".
std::string output_name(const std::string& path);

// Saves the screen as an 80 x 25 text-mode image: 4000 bytes, each cell its character
// byte then its attribute byte, row by row, written whole or not at all (never over the
// run's inputs). Nothing when it was saved, otherwise the cause.
std::optional<Fault> write_screen_image(const simulated::Screen& screen, const std::string& path,
                                        const RunInputs& inputs);

}  // namespace orv::commands
