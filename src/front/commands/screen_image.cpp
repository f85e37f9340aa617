#include "front/commands/screen_image.h"

#include <string_view>

#include "front/commands/system.h"
#include "message/printable.h"

namespace orv::commands {

std::string output_name(const std::string& path) {
  return path == STANDARD_STREAM_PATH ? "to standard output" : printable(path);
}

std::optional<Fault> write_screen_image(const simulated::Screen& screen, const std::string& path,
                                        const RunInputs& inputs) {
  char image[simulated::SCREEN_ROWS * simulated::SCREEN_COLUMNS * 2];
  int at = 0;
  for (const auto& row : screen.cells) {
    for (const simulated::Cell& cell : row) {
      image[at++] = static_cast<char>(cell.glyph);
      image[at++] = static_cast<char>(cell.attribute);
    }
  }
  return write_file_safely(path, std::string_view(image, sizeof image), inputs);
}

}  // namespace orv::commands
