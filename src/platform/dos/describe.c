/*
 * Sends the profile out one line at a time: each text is built in the shared static line, and
 * write_line ends it with CR LF and writes it before the next text replaces it. Two comment lines
 * and a blank one come first, then one line for each key, counted up from 0.
 */
#include "platform/dos/describe.h"

#include "base/text.h"
#include "platform/dos/dos_io.h"
#include "probes/machine_capture.h"
#include "profile/key_lines.h"
#include "profile/schema.h"
#include "program_version.h"

/* The profile goes out a line at a time, so the program's block holds one line of it. */
static Text line;

static unsigned write_line(void) {
  text_append_chars(&line, "\r\n", 2);
  return write_handle(DOS_STANDARD_OUTPUT, line.chars, line.length);
}

unsigned write_machine_profile(void) {
  Machine machine = capture_machine();
  Text version = dos_version_text(&machine.dos_version);
  unsigned error;
  int key;
  line = text_of("# Captured by ORVANDEL.COM " PROGRAM_VERSION " under DOS ");
  text_append(&line, &version);
  text_append_char(&line, '.');
  error = write_line();
  line = text_of("# orvandelmuir --machine FILE reports this machine.");
  /* Once a write fails, error stays non-zero, so the later writes are skipped and the first code
     is returned. */
  if (error == 0) error = write_line();
  line = text_of("");
  if (error == 0) error = write_line();
  for (key = 0; key < PROFILE_KEY_COUNT && error == 0; ++key) {
    line = key_line(&machine, key);
    error = write_line();
  }
  return error;
}
