// orvandelmuir: the report of the Linux host, or of the machine that
// ORVANDELMUIR_MACHINE describes.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/host/machine.h"
#include "platform/linux/output/printable.h"
#include "platform/linux/output/standard_streams.h"
#include "platform/linux/screen_image.h"
#include "platform/linux/terminal/display.h"
#include "platform/linux/terminal/fatal_stop.h"
#include "platform/simulated/simulated_pc.h"
#include "profile/loader.h"
#include "report/run_report.h"

namespace {

using namespace orv;

// The monochrome monitor's phosphor for this run, for the fatal stop too.
linux_host::Phosphor run_phosphor = linux_host::Phosphor::green;

// The phosphor that ORVANDELMUIR_PHOSPHOR names (green when unset), or nothing after a
// line on standard error for a name that is none.
std::optional<linux_host::Phosphor> chosen_phosphor() {
  const char* name = std::getenv("ORVANDELMUIR_PHOSPHOR");
  if (name == nullptr || *name == '\0') return linux_host::Phosphor::green;
  const std::optional<linux_host::Phosphor> phosphor = linux_host::phosphor_named(name);
  if (!phosphor) {
    std::fprintf(stderr,
                 "orvandelmuir: ORVANDELMUIR_PHOSPHOR: \"%s\" is not green, amber or white\n",
                 linux_host::printable(name).c_str());
  }
  return phosphor;
}

// The profile being read, never to be overwritten by what the program writes.
std::string profile_path() {
  const char* path = std::getenv("ORVANDELMUIR_MACHINE");
  return path == nullptr ? "" : path;
}

// False when a screen image was asked for and could not be written.
bool save_screen_if_asked() {
  const char* path = std::getenv("ORVANDELMUIR_SCREEN");
  if (path == nullptr || *path == '\0') return true;
  const std::string fault =
      linux_host::write_screen_image(simulated::report_screen(), path, profile_path());
  if (fault.empty()) return true;
  std::fprintf(stderr, "orvandelmuir: cannot write the screen image %s: %s\n",
               linux_host::printable(path).c_str(), fault.c_str());
  return false;
}

[[noreturn]] void stop_after_fatal(std::uint8_t error_number, const Text& message) {
  if (const int error =
          linux_host::present_screen_before_message(simulated::screen(), run_phosphor)) {
    linux_host::report_output_failure(error);
  }
  save_screen_if_asked();
  linux_host::finish_fatal_stop(
      error_number, std::string_view(message.data(), static_cast<std::size_t>(message.length())));
}

}  // namespace

int main() {
  linux_host::hold_closed_standard_descriptors();
  const std::optional<linux_host::Phosphor> phosphor = chosen_phosphor();
  if (!phosphor) return 2;
  run_phosphor = *phosphor;
  const char* machine_path = std::getenv("ORVANDELMUIR_MACHINE");
  if (machine_path != nullptr && *machine_path != '\0') {
    const std::optional<simulated::Machine> machine = profile::load_machine_or_report(machine_path);
    if (!machine) return 2;
    simulated::install_machine(*machine);
  } else {
    simulated::install_machine(
        linux_host::describe_host("/", linux_host::terminal_is_monochrome()));
  }
  simulated::set_fatal_handler(&stop_after_fatal);
  run_report();
  const int report_error = linux_host::present_screen(simulated::report_screen(), run_phosphor);
  if (report_error != 0) linux_host::report_output_failure(report_error);
  const bool saved = save_screen_if_asked();
  return report_error == 0 && saved ? 0 : 1;
}
