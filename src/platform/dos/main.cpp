// ORVANDEL.COM: the report of the DOS machine it runs on, or with /D its profile. The
// start-up code calls dos_main with the stack set and the uninitialised data cleared.

#include "console/text.h"
#include "platform/dos/describe.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/fatal_stop.h"
#include "platform/dos/interrupt.h"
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
    "  /?  Shows this help.\r\n";

constexpr std::uint16_t COMMAND_TAIL = 0x80;  // in the PSP: a length byte, then the text
constexpr int COMMAND_TAIL_CAPACITY = 127;

dos::Switches command_switches() {
  char tail[COMMAND_TAIL_CAPACITY];
  const std::uint16_t psp = dos::program_segment();
  int length = dos::far_peek(psp, COMMAND_TAIL);
  if (length > COMMAND_TAIL_CAPACITY) length = COMMAND_TAIL_CAPACITY;
  for (int i = 0; i < length; ++i) {
    tail[i] =
        static_cast<char>(dos::far_peek(psp, static_cast<std::uint16_t>(COMMAND_TAIL + 1 + i)));
  }
  return dos::read_switches(tail, length);
}

void write_error(const char* text, std::uint16_t count) {
  dos::write_handle(dos::STANDARD_ERROR, text, count);
}
void write_error(const char* text) {
  std::uint16_t count = 0;
  while (text[count] != '\0') ++count;
  write_error(text, count);
}

// Ends with status 0 when the output was written whole, else names the cause first.
[[noreturn]] void finish_output(const char* fault, const char* what) {
  if (fault == nullptr) dos::exit_program(0);
  write_error("orvandel: cannot write the ");
  write_error(what);
  write_error(": ");
  write_error(fault);
  write_error("\r\n");
  dos::exit_program(1);
}

}  // namespace

extern "C" [[noreturn]] void dos_main() {
  const dos::Switches switches = command_switches();
  switch (switches.request) {
    case dos::Request::describe:
      finish_output(dos::write_machine_profile(), "profile");
    case dos::Request::usage:
      finish_output(dos::write_handle(dos::STANDARD_OUTPUT, USAGE, sizeof USAGE - 1), "usage");
    case dos::Request::fault:
      write_error("orvandel: ");
      write_error(switches.fault.data(), static_cast<std::uint16_t>(switches.fault.length()));
      write_error("\r\nTry 'ORVANDEL /?'.\r\n");
      dos::exit_program(2);
    case dos::Request::report:
      break;
  }
  dos::note_start_cursor();
  run_report();
  dos::exit_program(dos::save_screen_if_asked() ? 0 : 1);
}
