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
  // A cell of the 80 x 25 text screen as the picture shows it, in pixels.
  int cell_width() const { return width / 80; }
  int cell_height() const { return height / 25; }
  // The pixel at a point inside the cell of the text screen (every picture's cells are at
  // least 8 x 14 pixels).
  monitor::Rgb in_cell(int row, int column, int x = 4, int y = 8) const {
    return at((column - 1) * cell_width() + x, (row - 1) * cell_height() + y);
  }
};

Picture read_png(const std::string& path);

}  // namespace orv::testing
