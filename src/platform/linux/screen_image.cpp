#include "platform/linux/screen_image.h"

#include <cstdio>

namespace orv::linux_host {

bool write_screen_image(const simulated::Screen& screen, const char* path) {
  unsigned char image[simulated::SCREEN_ROWS * simulated::SCREEN_COLUMNS * 2];
  int at = 0;
  for (const auto& row : screen.cells) {
    for (const simulated::Cell& cell : row) {
      image[at++] = cell.glyph;
      image[at++] = cell.attribute;
    }
  }
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(image, 1, sizeof image, file) == sizeof image;
  return std::fclose(file) == 0 && written;
}

}  // namespace orv::linux_host
