#include "platform/dos/screen_image.h"

#include "platform/dos/dos_io.h"
#include "platform/dos/message_line.h"
#include "platform/dos/video.h"

#define ROWS 25
#define COLUMNS 80
#define PATH_CAPACITY 128

/* The image goes to the file a row at a time, so the program's block holds one row of it. */
static char row_bytes[COLUMNS * 2];

typedef enum ImageState { IMAGE_NOT_SAVED, IMAGE_SAVED, IMAGE_FAILED } ImageState;
static ImageState image_state = IMAGE_NOT_SAVED;

/* 0 when the whole image was written to the file, else the DOS error code of the call that
   failed. */
static unsigned write_image(const char* path) {
  unsigned handle;
  unsigned error = create_file(path, &handle);
  unsigned close_error;
  int row;
  if (error != 0) return error;
  for (row = 1; row <= ROWS && error == 0; ++row) {
    int at = 0;
    int column;
    for (column = 1; column <= COLUMNS; ++column) {
      CellBytes cell = read_cell(row, column);
      row_bytes[at++] = (char)cell.glyph;
      row_bytes[at++] = (char)cell.attribute;
    }
    error = write_handle(handle, row_bytes, sizeof row_bytes);
  }
  close_error = close_file(handle);
  return error != 0 ? error : close_error;
}

static orv_bool save_screen(void) {
  char path[PATH_CAPACITY];
  Lookup lookup = environment_value("ORVANDELMUIR_SCREEN", path, PATH_CAPACITY);
  unsigned error;
  if (lookup == LOOKUP_TOO_LONG) {
    write_message_line("orvandel: ORVANDELMUIR_SCREEN is longer than 127 characters", "", NO_CAUSE);
    return false;
  }
  if (lookup == LOOKUP_ABSENT || path[0] == '\0') return true;
  error = write_image(path);
  if (error == 0) return true;
  write_message_line("orvandel: cannot write the screen image ", path, dos_error_text(error));
  return false;
}

orv_bool save_screen_if_asked(void) {
  if (image_state == IMAGE_NOT_SAVED) image_state = save_screen() ? IMAGE_SAVED : IMAGE_FAILED;
  return image_state == IMAGE_SAVED;
}
