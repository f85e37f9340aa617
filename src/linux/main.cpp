// orvandelmuir: the report of the Linux host, or of a described machine; usage_text() lists
// the options.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/commands.h"
#include "platform/linux/options.h"
#include "platform/linux/output/printable.h"
#include "platform/linux/output/standard_streams.h"
#include "platform/linux/picture/save_picture.h"
#include "platform/linux/screen_image.h"
#include "platform/linux/terminal/display.h"
#include "platform/linux/terminal/fatal_stop.h"
#include "platform/simulated/simulated_pc.h"
#include "report/run_report.h"

namespace {

using namespace orv;
using linux_host::Options;

// The options of this run, its phosphor and the profile being read (never to be
// overwritten by what the program writes), for the fatal stop, which the core calls
// without them.
Options run_options;
linux_host::Phosphor run_phosphor = linux_host::Phosphor::green;
std::string profile_path;

linux_host::Presentation presentation() {
  return linux_host::Presentation{run_phosphor, run_options.color,
                                  run_options.from_cursor_line
                                      ? linux_host::Placement::from_cursor_line
                                      : linux_host::Placement::cleared_terminal};
}

// The phosphor of --phosphor, else the one ORVANDELMUIR_PHOSPHOR names (green when unset),
// or nothing after a line on standard error for a name that is none.
std::optional<linux_host::Phosphor> chosen_phosphor() {
  if (run_options.phosphor) return run_options.phosphor;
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

// False when a screen image was asked for and could not be written.
bool save_screen_if_asked() {
  const std::string& path = run_options.screen;
  if (path.empty()) return true;
  const std::string fault =
      linux_host::write_screen_image(simulated::report_screen(), path, profile_path);
  if (fault.empty()) return true;
  std::fprintf(stderr, "orvandelmuir: cannot write the screen image %s: %s\n",
               linux_host::printable(path).c_str(), fault.c_str());
  return false;
}

// False when a picture was asked for and could not be drawn or written.
bool save_picture_if_asked() {
  const std::string& path = run_options.png;
  if (path.empty()) return true;
  const char* font = std::getenv("ORVANDELMUIR_FONT");
  const std::string fault = linux_host::save_picture(simulated::report_screen(), run_phosphor, path,
                                                     font == nullptr ? "" : font, profile_path);
  if (fault.empty()) return true;
  std::fprintf(stderr, "orvandelmuir: %s\n", fault.c_str());
  return false;
}

[[noreturn]] void stop_after_fatal(std::uint8_t error_number, const Text& message) {
  if (const int error =
          linux_host::present_screen_before_message(simulated::screen(), presentation())) {
    linux_host::report_output_failure("the report", error);
  }
  save_screen_if_asked();
  save_picture_if_asked();
  linux_host::finish_fatal_stop(
      error_number, std::string_view(message.data(), static_cast<std::size_t>(message.length())));
}

int report() {
  const std::optional<linux_host::Phosphor> phosphor = chosen_phosphor();
  if (!phosphor) return 2;
  run_phosphor = *phosphor;
  const std::optional<linux_host::ChosenMachine> chosen = linux_host::choose_machine(run_options);
  if (!chosen) return 2;
  profile_path = chosen->profile_path;
  simulated::install_machine(chosen->machine);
  simulated::set_fatal_handler(&stop_after_fatal);
  run_report();
  const int report_error = linux_host::present_screen(simulated::report_screen(), presentation());
  if (report_error != 0) linux_host::report_output_failure("the report", report_error);
  const bool saved = save_screen_if_asked();
  const bool drawn = save_picture_if_asked();
  return report_error == 0 && saved && drawn ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  linux_host::hold_closed_standard_descriptors();
  const linux_host::ParsedOptions parsed = linux_host::parse_command_line(argc, argv);
  if (!parsed.fault.empty()) {
    std::fprintf(stderr, "orvandelmuir: %s\nTry 'orvandelmuir --help'.\n", parsed.fault.c_str());
    return 2;
  }
  run_options = parsed.options;
  switch (run_options.command) {
    case linux_host::Command::describe:
      return linux_host::describe_machine(run_options);
    case linux_host::Command::list_machines:
      return linux_host::list_machines();
    case linux_host::Command::help:
      return linux_host::print_usage();
    case linux_host::Command::version:
      return linux_host::print_version();
    case linux_host::Command::report:
      break;
  }
  return report();
}
