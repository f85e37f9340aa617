#include "platform/dos/describe.h"

#include "base/text.h"
#include "platform/dos/dos_io.h"
#include "probes/machine_capture.h"
#include "profile/key_lines.h"
#include "profile/schema.h"
#include "program_version.h"

#define HEADER_CAPACITY (2 * TEXT_CAPACITY + 6) /* two comment lines, a blank line */
#define LINE_CAPACITY (TEXT_CAPACITY + 2)

static char profile_bytes[HEADER_CAPACITY + PROFILE_KEY_COUNT * LINE_CAPACITY];
static unsigned profile_length = 0;

static void add_chars(const char* chars) {
  while (*chars != '\0') profile_bytes[profile_length++] = *chars++;
}

static void add_text(const Text* text) {
  int i;
  for (i = 0; i < text->length; ++i) profile_bytes[profile_length++] = text->chars[i];
}

unsigned write_machine_profile(void) {
  Machine machine = capture_machine();
  Text line;
  int key;
  add_chars("# Captured by ORVANDEL.COM " PROGRAM_VERSION " under DOS ");
  line = dos_version_text(&machine.dos_version);
  add_text(&line);
  add_chars(".\r\n# orvandelmuir --machine FILE reports this machine.\r\n\r\n");
  for (key = 0; key < PROFILE_KEY_COUNT; ++key) {
    line = key_line(&machine, key);
    add_text(&line);
    add_chars("\r\n");
  }
  return write_handle(DOS_STANDARD_OUTPUT, profile_bytes, profile_length);
}
