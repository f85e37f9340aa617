#include "platform/dos/screen_image.h"

#include <cstdint>

#include "platform/dos/dos_io.h"
#include "platform/dos/video.h"

namespace orv::dos {

namespace {

constexpr int ROWS = 25;
constexpr int COLUMNS = 80;
constexpr int PATH_CAPACITY = 128;

std::uint8_t image[ROWS * COLUMNS * 2];

enum class ImageState : std::uint8_t { not_saved, saved, failed };
ImageState image_state = ImageState::not_saved;

bool save_screen() {
  char path[PATH_CAPACITY];
  if (!environment_value("ORVANDELMUIR_SCREEN", path, PATH_CAPACITY) || path[0] == '\0') {
    return true;
  }
  int at = 0;
  for (int row = 1; row <= ROWS; ++row) {
    for (int column = 1; column <= COLUMNS; ++column) {
      const CellBytes cell = read_cell(row, column);
      image[at++] = cell.glyph;
      image[at++] = cell.attribute;
    }
  }
  if (write_file(path, image, sizeof image)) return true;
  write_text("orvandel: cannot write the screen image ");
  write_text(path);
  write_text("\r\n");
  return false;
}

}  // namespace

bool save_screen_if_asked() {
  if (image_state == ImageState::not_saved) {
    image_state = save_screen() ? ImageState::saved : ImageState::failed;
  }
  return image_state == ImageState::saved;
}

}  // namespace orv::dos
