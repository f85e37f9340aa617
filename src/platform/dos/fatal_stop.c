/*
 * Ends the program on a fatal error. The screen is kept first, before the message and the prompt
 * can change it; then the cursor shape is put back and the message written, and the error number
 * becomes the exit status.
 */
#include "platform/dos/fatal_stop.h"

#include "base/pc.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/screen_image.h"
#include "platform/dos/video.h"
#include "platform/platform.h"

/* Stands in until note_start_cursor runs, so a stop before that still has a shape to set. */
static unsigned start_cursor_shape = PC_COLOUR_CURSOR_SHAPE;

void note_start_cursor(void) {
  start_cursor_shape = read_cursor().shape;
}

CodeAddress code_address(const void* location) {
  CodeAddress address;
  /* Code and PSP share one segment, so location supplies just the offset. */
  address.segment = (orv_u16)program_segment();
  address.offset = (orv_u16)location;
  return address;
}

void fatal_stop(unsigned error_number, const Text* message) {
  keep_screen();
  video_set_cursor_shape(start_cursor_shape);
  write_text("\r\n");
  write_handle(DOS_STANDARD_OUTPUT, message->chars, message->length);
  write_text("\r\n");
  if (console_on_both_ends()) {
    write_text(KEY_PROMPT);
    await_key();
  }
  exit_program(error_number);
}
