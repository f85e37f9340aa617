#pragma once

#include <string>
#include <vector>

#include "front/monitor/look.h"

namespace orv::testing {

// A PNG file's pixels as RGB, read back by libpng; empty (0 x 0) when it cannot be read.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<monitor::Rgb> pixels;
  monitor::Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // The pixel at a point inside the cell of the text screen.
  monitor::Rgb in_cell(int row, int column, int x = 4, int y = 8) const {
    return at((column - 1) * 9 + x, (row - 1) * 16 + y);
  }
};

Picture read_png(const std::string& path);

}  // namespace orv::testing
