#include "platform/dos/message_line.h"

#include "base/text_digits.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/video.h"

#define LINE_WIDTH 79
#define FIRST_MESSAGE_ROW 24
#define CUT_MARK "..."
#define CUT_MARK_LENGTH (sizeof CUT_MARK - 1)
#define SEPARATOR ": "

typedef struct Line {
  char text[LINE_WIDTH];
  int length;
} Line;

static int length_of(const char* text) {
  int length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

static orv_bool is_control(char c) {
  unsigned byte = (orv_u8)c;
  return byte < 0x20 || byte == 0x7F;
}

/* Characters the value takes once shown: \xNN for a control byte. */
static int shown_length(const char* value) {
  int length = 0;
  for (; *value != '\0'; ++value) length += is_control(*value) ? 4 : 1;
  return length;
}

static void line_add(Line* line, const char* text) {
  while (*text != '\0' && line->length < LINE_WIDTH) line->text[line->length++] = *text++;
}

/* The value shown, whole when it fits in limit characters, else cut with the mark. */
static void line_add_shown(Line* line, const char* value, int limit) {
  orv_bool whole = shown_length(value) <= limit;
  int end = line->length + (whole ? limit : limit - (int)CUT_MARK_LENGTH);
  for (; *value != '\0'; ++value) {
    orv_bool control = is_control(*value);
    if (line->length + (control ? 4 : 1) > end) break;
    if (control) {
      char escaped[5];
      unsigned byte = (orv_u8)*value;
      escaped[0] = '\\';
      escaped[1] = 'x';
      escaped[2] = hex_digit(byte >> 4);
      escaped[3] = hex_digit(byte);
      escaped[4] = '\0';
      line_add(line, escaped);
    } else {
      line->text[line->length++] = *value;
    }
  }
  if (!whole) line_add(line, CUT_MARK);
}

/* On the console the message starts at the start of row 24 or below, where the report
   ends; elsewhere (standard error redirected) it is a line as it comes. */
static orv_bool line_end_first(void) {
  CursorPlace cursor;
  if (!is_console_output(DOS_STANDARD_ERROR)) return false;
  cursor = read_cursor();
  return cursor.column != 1 || cursor.row < FIRST_MESSAGE_ROW;
}

void write_message_line(const char* text, const char* value, const char* cause) {
  Line line;
  int after = cause == NO_CAUSE ? 0 : (int)(sizeof SEPARATOR - 1) + length_of(cause);
  line.length = 0;
  line_add(&line, text);
  line_add_shown(&line, value, LINE_WIDTH - line.length - after);
  if (cause != NO_CAUSE) {
    line_add(&line, SEPARATOR);
    line_add(&line, cause);
  }
  if (line_end_first()) write_handle(DOS_STANDARD_ERROR, "\r\n", 2);
  write_handle(DOS_STANDARD_ERROR, line.text, (unsigned)line.length);
  write_handle(DOS_STANDARD_ERROR, "\r\n", 2);
}
