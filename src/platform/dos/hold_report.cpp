#include "platform/dos/keyboard.h"
#include "platform/dos/screen_image.h"
#include "platform/platform.h"

namespace orv::platform {

namespace {

constexpr int PROMPT_ROW = 25;
constexpr std::uint8_t PROMPT_ATTRIBUTE = 0x07;

}  // namespace

// Setting the start mode again blanks the report the instant it is complete, so a user at
// the console is given the time to read it; the image holds it without the prompt.
void video_hold_report(int, int) {
  dos::save_screen_if_asked();
  if (!dos::console_on_both_ends()) return;
  video_put_cells(PROMPT_ROW, 1, KEY_PROMPT, sizeof KEY_PROMPT - 1, PROMPT_ATTRIBUTE);
  dos::await_key();
}

}  // namespace orv::platform
