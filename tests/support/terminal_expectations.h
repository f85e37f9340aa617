#pragma once

#include <gtest/gtest.h>
#include <vterm.h>

#include <string>

#include "front/terminal/capabilities.h"
#include "platform/simulated/simulated_pc.h"
#include "support/style_print.h"
#include "support/terminal_grid.h"

namespace orv::testing {

bool is_default_colour(const VTermColor& colour);

// Compares what the terminal shows on rows 1 to rows (and up to column 80) with the
// screen, cell by cell: the glyph (code page 437 as Unicode, or its ASCII stand-in), and
// the colours as the style shows them (CGA RGB, 256-colour or ANSI entries, or in
// monochrome the terminal's own colours with bold and reverse video), and underline. A
// screen in mode 7 is compared as the monochrome adapter shows it on a green monitor. A
// blank's foreground cannot be seen and is not compared. Lists every cell shown differently.
::testing::AssertionResult shows_screen(const TerminalGrid& grid, const simulated::Screen& screen,
                                        int rows, terminal::DisplayStyle style, bool utf8 = true);

// The screen held in an 80 x 25 text-mode image file (character, attribute, row by row).
simulated::Screen read_screen_image(const std::string& path);

}  // namespace orv::testing
