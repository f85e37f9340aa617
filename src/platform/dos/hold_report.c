#include "platform/dos/keyboard.h"
#include "platform/dos/screen_image.h"
#include "platform/platform.h"

#define PROMPT_ROW 25
#define PROMPT_ATTRIBUTE 0x07u

/* Setting the start mode again blanks the report the instant it is complete, so a user at
   the console is given the time to read it; the image and the text hold it without the
   prompt. */
void video_hold_report(int row, int column) {
  (void)row;
  (void)column;
  keep_screen();
  if (!console_on_both_ends()) return;
  video_put_cells(PROMPT_ROW, 1, KEY_PROMPT, sizeof KEY_PROMPT - 1, PROMPT_ATTRIBUTE);
  await_key();
}
