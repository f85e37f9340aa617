#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/simulated/simulated_pc.h"

namespace orv::testing {

// A screen as readable text: the cursor line, 25 rows of glyphs (code page 437 shown as
// Unicode), 25 rows of attribute letters, and the legend of those letters.
std::string golden_text(const simulated::Screen& screen);

// Compares the screen cell by cell (glyph and attribute) and the cursor with the golden
// file tests/golden/<name>; lists every differing cell on failure. With
// ORV_UPDATE_GOLDENS=1 in the environment the file is written from the screen instead.
::testing::AssertionResult matches_golden(const simulated::Screen& screen, const std::string& name);

// Compares two screens cell by cell (glyph and attribute) and their cursors; lists every
// differing cell on failure.
::testing::AssertionResult screens_match(const simulated::Screen& expected,
                                         const simulated::Screen& actual);

// The glyphs of one row, columns first..last, as code page 437 bytes.
std::string row_text(const simulated::Screen& screen, int row, int first = 1, int last = 80);

}  // namespace orv::testing
