#include "platform/dos/screen_image.h"

#include <cstdint>

#include "platform/dos/dos_io.h"
#include "platform/dos/message_line.h"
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
  const Lookup lookup = environment_value("ORVANDELMUIR_SCREEN", path, PATH_CAPACITY);
  if (lookup == Lookup::too_long) {
    write_message_line("orvandel: ORVANDELMUIR_SCREEN is longer than 127 characters");
    return false;
  }
  if (lookup == Lookup::absent || path[0] == '\0') return true;
  int at = 0;
  for (int row = 1; row <= ROWS; ++row) {
    for (int column = 1; column <= COLUMNS; ++column) {
      const CellBytes cell = read_cell(row, column);
      image[at++] = cell.glyph;
      image[at++] = cell.attribute;
    }
  }
  const std::uint16_t error = write_file(path, image, sizeof image);
  if (error == 0) return true;
  write_message_line("orvandel: cannot write the screen image ", path, dos_error_text(error));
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
