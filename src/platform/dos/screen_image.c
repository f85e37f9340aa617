#include "platform/dos/screen_image.h"

#include "platform/dos/dos_io.h"
#include "platform/dos/message_line.h"
#include "platform/dos/video.h"

#define ROWS 25
#define COLUMNS 80
#define PATH_CAPACITY 128
#define SPARE_EXTENSION ".$$$"
#define SPARE_EXTENSION_ELSE ".$$_"

/* A row at a time: the program's block holds one row of the image, or of the text. */
static char row_bytes[COLUMNS * 2];

typedef enum ImageTarget {
  TARGET_NONE,
  TARGET_FILE,
  TARGET_NULL_DEVICE,
  TARGET_REFUSED,
  TARGET_NAME_TOO_LONG
} ImageTarget;

static ImageTarget target = TARGET_NONE;

/* The causes of refusing a standard stream's file, by its handle. */
static const char* const STREAM_FILE[] = {"it is standard input", "it is standard output",
                                          "it is standard error"};
static char image_path[PATH_CAPACITY];
static char spare_path[PATH_CAPACITY + sizeof SPARE_EXTENSION - 1];
static orv_bool text_asked = false;

typedef enum KeptState { SCREEN_NOT_KEPT, SCREEN_KEPT, SCREEN_FAILED } KeptState;
static KeptState kept = SCREEN_NOT_KEPT;

static void copy_row_cells(int row) {
  int at = 0;
  int column;
  for (column = 1; column <= COLUMNS; ++column) {
    CellBytes cell = read_cell(row, column);
    row_bytes[at++] = (char)cell.glyph;
    row_bytes[at++] = (char)cell.attribute;
  }
}

/* Creates (or opens) the file and writes the image into it: 0, else the DOS error code of
   the call that failed. */
static unsigned write_image_file(const char* path) {
  unsigned handle;
  unsigned error = create_file(path, &handle);
  unsigned close_error;
  int row;
  if (error != 0) return error;
  for (row = 1; row <= ROWS && error == 0; ++row) {
    copy_row_cells(row);
    error = write_handle(handle, row_bytes, sizeof row_bytes);
  }
  close_error = close_file(handle);
  return error != 0 ? error : close_error;
}

static orv_bool is_separator(char c) {
  return c == '\\' || c == '/' || c == ':';
}

/* Copies the zero-ended text, cut to capacity - 1 characters; answers the end of the copy. */
static char* copy_text(char* to, const char* from, int capacity) {
  char* last = to + capacity - 1;
  while (*from != '\0' && to < last) *to++ = *from++;
  *to = '\0';
  return to;
}

static orv_bool same_text(const char* left, const char* right) {
  while (*left != '\0' && *left == *right) {
    ++left;
    ++right;
  }
  return *left == *right;
}

/* The image's name with the spare extension, in spare_path. */
static void name_spare_file(void) {
  char* end = copy_text(spare_path, image_path, PATH_CAPACITY);
  char* extension = (char*)0; /* the dot that starts the name's extension */
  char* at;
  for (at = spare_path; at < end; ++at) {
    if (is_separator(*at)) extension = (char*)0;
    if (*at == '.' && extension == (char*)0) extension = at;
  }
  if (extension == (char*)0) extension = end;
  copy_text(extension,
            same_text(extension, SPARE_EXTENSION) ? SPARE_EXTENSION_ELSE : SPARE_EXTENSION,
            sizeof SPARE_EXTENSION);
}

/* The kind of what the name leads to, when it opens: its device information, and for a
   file which of the standard streams it is, if any (else -1). */
static orv_bool opens(const char* path, unsigned* device, int* stream) {
  unsigned handle;
  FileMark mark;
  FileMark stream_mark;
  int i;
  if (open_for_reading(path, &handle) != 0) return false;
  *device = device_information(handle);
  *stream = -1;
  if (file_mark(handle, &mark)) {
    for (i = DOS_STANDARD_INPUT; i <= DOS_STANDARD_ERROR; ++i) {
      if (file_mark((unsigned)i, &stream_mark) && same_file_mark(&mark, &stream_mark)) *stream = i;
    }
  }
  close_file(handle);
  return true;
}

/* The image written to the spare file, which then takes the image's name; a read-only
   file is refused, as DOS refuses to delete it. */
static unsigned replace_image_file(void) {
  unsigned attributes;
  unsigned error;
  if (file_attributes(image_path, &attributes) == 0 && (attributes & DOS_READ_ONLY) != 0) {
    return DOS_ACCESS_DENIED;
  }
  error = write_image_file(spare_path);
  if (error == 0) {
    error = delete_file(image_path);
    if (error == DOS_FILE_NOT_FOUND) error = 0;
  }
  if (error == 0) error = rename_file(spare_path, image_path);
  if (error != 0) delete_file(spare_path);
  return error;
}

/* The line that says why the image was not saved: written once the text is out too, so
   that neither copy holds it. */
static const char* fault_text = "orvandel: cannot write the screen image ";
static const char* fault_value = image_path;
static const char* fault_cause = NO_CAUSE;

static orv_bool image_fault(const char* text, const char* value) {
  fault_text = text;
  fault_value = value;
  return false;
}

static orv_bool save_image(void) {
  unsigned error = 0;
  unsigned device;
  int stream;
  switch (target) {
    case TARGET_NONE:
      return true;
    case TARGET_NAME_TOO_LONG:
      return image_fault("orvandel: ORVANDELMUIR_SCREEN is longer than 127 characters", "");
    case TARGET_REFUSED: /* the cause known from the start */
      return false;
    case TARGET_NULL_DEVICE:
      error = write_image_file(image_path);
      break;
    case TARGET_FILE:
      name_spare_file();
      if (opens(spare_path, &device, &stream)) {
        return image_fault("orvandel: a file is in the way of the screen image: ", spare_path);
      }
      error = replace_image_file();
      break;
  }
  if (error == 0) return true;
  fault_cause = dos_error_text(error);
  return false;
}

/* The row's glyphs at the start of row_bytes, a blank for glyph 0; their count without the
   trailing blanks. */
static int row_text(int row) {
  int length = 0;
  int column;
  copy_row_cells(row);
  for (column = 0; column < COLUMNS; ++column) {
    char glyph = row_bytes[2 * column];
    if (glyph == '\0') glyph = ' ';
    row_bytes[column] = glyph;
    if (glyph != ' ') length = column + 1;
  }
  return length;
}

/* 0 when the text went out whole, else the DOS error code. A blank row is written only
   once a row with text follows it. */
static unsigned write_report_text(void) {
  unsigned error = 0;
  int blank_rows = 0;
  int row;
  for (row = 1; row <= ROWS && error == 0; ++row) {
    int length = row_text(row);
    if (length == 0) {
      ++blank_rows;
      continue;
    }
    for (; blank_rows > 0 && error == 0; --blank_rows) {
      error = write_handle(DOS_STANDARD_OUTPUT, "\r\n", 2);
    }
    row_bytes[length] = '\r';
    row_bytes[length + 1] = '\n';
    if (error == 0) error = write_handle(DOS_STANDARD_OUTPUT, row_bytes, (unsigned)length + 2);
  }
  return error;
}

int choose_screen_outputs(const char* named_image, orv_bool text) {
  unsigned device;
  int stream;
  text_asked = text;
  if (named_image != (const char*)0) {
    copy_text(image_path, named_image, PATH_CAPACITY);
  } else if (environment_value("ORVANDELMUIR_SCREEN", image_path, PATH_CAPACITY) ==
             LOOKUP_TOO_LONG) {
    target = TARGET_NAME_TOO_LONG;
    return 0;
  }
  if (image_path[0] == '\0') return 0;
  target = TARGET_FILE;
  /* A name that does not open is a new one, or a fault that the writing tells. */
  if (!opens(image_path, &device, &stream)) return 0;
  if ((device & DOS_DEVICE) == 0) {
    if (stream >= 0) {
      target = TARGET_REFUSED;
      fault_cause = STREAM_FILE[stream];
    }
    return 0;
  }
  if ((device & (DOS_CONSOLE_INPUT | DOS_CONSOLE_OUTPUT)) != 0) {
    write_message_line(fault_text, image_path, "it is the console");
    return 2;
  }
  target = (device & DOS_NULL_DEVICE) != 0 ? TARGET_NULL_DEVICE : TARGET_REFUSED;
  fault_cause = "is a device, not a file";
  return 0;
}

/* The text is not written to the console, where it would only scroll the report away. */
orv_bool keep_screen(void) {
  if (kept == SCREEN_NOT_KEPT) {
    orv_bool image_saved = save_image();
    unsigned text_error =
        text_asked && !is_console_output(DOS_STANDARD_OUTPUT) ? write_report_text() : 0;
    if (!image_saved) write_message_line(fault_text, fault_value, fault_cause);
    if (text_error != 0) {
      write_message_line("orvandel: cannot write the report", "", dos_error_text(text_error));
    }
    kept = image_saved && text_error == 0 ? SCREEN_KEPT : SCREEN_FAILED;
  }
  return kept == SCREEN_KEPT;
}
