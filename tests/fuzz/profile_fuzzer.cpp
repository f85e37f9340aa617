// Any bytes as a profile: the parser answers with a machine or one fault and never
// crashes, and every machine it accepts paints a whole report without a fatal stop.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/calendar.h"
#include "message/printable.h"
#include "platform/simulated/simulated_pc.h"
#include "profile/parser.h"
#include "report/run_report.h"

namespace {

using namespace orv;

[[noreturn]] void fatal_is_a_finding(std::uint8_t, const Text&) {
  __builtin_trap();
}

// One line of printable UTF-8: whatever the profile held is escaped in the message.
bool is_one_printable_line(const std::string& message) {
  return !message.empty() && printable(message) == message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const profile::ProfileResult result = profile::parse_profile(text, CalendarDate{1990, 1, 1});
  if (!result) {
    if (!is_one_printable_line(result.fault().cause) || result.fault().line < 0) __builtin_trap();
    return 0;
  }
  const Machine& machine = *result;
  if (!is_dos_date(machine.date.year, machine.date.month, machine.date.day)) __builtin_trap();
  if (machine.protected_mode && is_8086_generation(machine.cpu)) __builtin_trap();
  simulated::install_machine(machine);
  simulated::set_fatal_handler(&fatal_is_a_finding);
  run_report();
  return 0;
}
