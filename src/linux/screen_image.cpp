#include "linux/screen_image.h"

#include <string_view>

#include "linux/output/safe_file.h"

namespace orv::linux_program {

std::string write_screen_image(const simulated::Screen& screen, const std::string& path,
                               const std::string& profile_path) {
  char image[simulated::SCREEN_ROWS * simulated::SCREEN_COLUMNS * 2];
  int at = 0;
  for (const auto& row : screen.cells) {
    for (const simulated::Cell& cell : row) {
      image[at++] = static_cast<char>(cell.glyph);
      image[at++] = static_cast<char>(cell.attribute);
    }
  }
  return linux_output::write_file_safely(path, std::string_view(image, sizeof image), profile_path);
}

}  // namespace orv::linux_program
