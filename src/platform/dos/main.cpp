// ORVANDEL.COM: the report of the DOS machine it runs on, or with /D its profile. The
// start-up code calls dos_main with the stack set and the uninitialised data cleared.

#include "platform/dos/describe.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/fatal_stop.h"
#include "platform/dos/interrupt.h"
#include "platform/dos/message_line.h"
#include "platform/dos/screen_image.h"
#include "platform/dos/switches.h"
#include "report/run_report.h"

namespace {

using namespace orv;

constexpr char USAGE[] =
    "Shows this PC's configuration and today's date on one text screen.\r\n"
    "\r\n"
    "ORVANDEL [/D]\r\n"
    "\r\n"
    "  /D  Writes this PC's profile to standard output instead, for example\r\n"
    "      ORVANDEL /D > MYPC.INI\r\n"
    "  /?  Shows this help.\r\n"
    "\r\n"
    "To save the screen as an 80 x 25 .BIN text-mode image as well:\r\n"
    "  SET ORVANDELMUIR_SCREEN=REPORT.BIN\r\n";

constexpr char HINT[] = "Try 'ORVANDEL /?'.\r\n";

constexpr std::uint16_t COMMAND_TAIL = 0x80;  // in the PSP: a length byte, then the text

dos::Switches command_switches() {
  char tail[dos::COMMAND_TAIL_CAPACITY];
  const std::uint16_t psp = dos::program_segment();
  int length = dos::far_peek(psp, COMMAND_TAIL);
  if (length > dos::COMMAND_TAIL_CAPACITY) length = dos::COMMAND_TAIL_CAPACITY;
  for (int i = 0; i < length; ++i) {
    tail[i] =
        static_cast<char>(dos::far_peek(psp, static_cast<std::uint16_t>(COMMAND_TAIL + 1 + i)));
  }
  return dos::read_switches(tail, length);
}

// Ends with status 0 when the output was written whole, else names the cause first.
[[noreturn]] void finish_output(std::uint16_t error, const char* message) {
  if (error == 0) dos::exit_program(0);
  dos::write_message_line(message, "", dos::dos_error_text(error));
  dos::exit_program(1);
}

}  // namespace

extern "C" [[noreturn]] void dos_main() {
  const dos::Switches switches = command_switches();
  switch (switches.request) {
    case dos::Request::describe:
      finish_output(dos::write_machine_profile(), "orvandel: cannot write the profile");
    case dos::Request::usage:
      finish_output(dos::write_handle(dos::STANDARD_OUTPUT, USAGE, sizeof USAGE - 1),
                    "orvandel: cannot write the usage");
    case dos::Request::fault:
      dos::write_message_line(switches.fault, switches.argument);
      dos::write_handle(dos::STANDARD_ERROR, HINT, sizeof HINT - 1);
      dos::exit_program(2);
    case dos::Request::report:
      break;
  }
  dos::note_start_cursor();
  run_report();
  dos::exit_program(dos::save_screen_if_asked() ? 0 : 1);
}
