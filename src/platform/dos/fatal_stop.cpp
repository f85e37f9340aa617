#include "platform/dos/fatal_stop.h"

#include "base/pc.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/interrupt.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/screen_image.h"
#include "platform/dos/video.h"
#include "platform/platform.h"

namespace orv::dos {

namespace {

std::uint16_t start_cursor_shape = pc::COLOUR_CURSOR_SHAPE;

}  // namespace

void note_start_cursor() {
  start_cursor_shape = read_cursor().shape;
}

}  // namespace orv::dos

namespace orv::platform {

CodeAddress code_address(const void* location) {
  return CodeAddress{dos::program_segment(),
                     static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(location))};
}

[[noreturn]] void fatal_stop(std::uint8_t error_number, const Text& message) {
  dos::save_screen_if_asked();
  video_set_cursor_shape(dos::start_cursor_shape);
  dos::write_text("\r\n");
  dos::write_handle(dos::STANDARD_OUTPUT, message.data(),
                    static_cast<std::uint16_t>(message.length()));
  dos::write_text("\r\n");
  if (dos::console_on_both_ends()) {
    dos::write_text(KEY_PROMPT);
    dos::await_key();
  }
  dos::exit_program(error_number);
}

}  // namespace orv::platform
