#include "front/commands/program.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "escaping/printable.h"
#include "front/cli/options.h"
#include "front/commands/commands.h"
#include "front/commands/screen_image.h"
#include "front/commands/system.h"
#include "platform/simulated/simulated_pc.h"
#include "report/run_report.h"

namespace orv::commands {

namespace {

using cli::Options;

// The options of this run, its phosphor and the files it reads (never to be written over
// by what it writes), for the fatal stop, which the core calls without them.
Options run_options;
monitor::Phosphor run_phosphor = monitor::Phosphor::green;
RunInputs run_inputs;

terminal::Presentation presentation() {
  return terminal::Presentation{run_phosphor, run_options.color,
                                run_options.from_cursor_line
                                    ? terminal::Placement::from_cursor_line
                                    : terminal::Placement::cleared_terminal};
}

void report_output_failure(const std::string& cause) {
  std::fprintf(stderr, "orvandelmuir: cannot write the report: %s\n", cause.c_str());
}

// The phosphor of --phosphor, else the one ORVANDELMUIR_PHOSPHOR names (green when unset),
// or nothing after a line on standard error for a name that is none.
std::optional<monitor::Phosphor> chosen_phosphor() {
  if (run_options.phosphor) return run_options.phosphor;
  const char* name = std::getenv("ORVANDELMUIR_PHOSPHOR");
  if (name == nullptr || *name == '\0') return monitor::Phosphor::green;
  const std::optional<monitor::Phosphor> phosphor = monitor::phosphor_named(name);
  if (!phosphor) {
    std::fprintf(stderr,
                 "orvandelmuir: ORVANDELMUIR_PHOSPHOR: \"%s\" is not green, amber or white\n",
                 printable(name).c_str());
  }
  return phosphor;
}

// False when a screen image was asked for and could not be written.
bool save_screen_if_asked() {
  const std::string& path = run_options.screen;
  if (path.empty()) return true;
  const std::string fault = write_screen_image(simulated::report_screen(), path, run_inputs);
  if (fault.empty()) return true;
  std::fprintf(stderr, "orvandelmuir: cannot write the screen image %s: %s\n",
               printable(path).c_str(), fault.c_str());
  return false;
}

// False when a picture was asked for and could not be drawn or written.
bool save_picture_if_asked() {
  const std::string& path = run_options.png;
  if (path.empty()) return true;
  const std::string fault = save_picture(simulated::report_screen(), run_phosphor, path,
                                         run_inputs.font_path, run_inputs);
  if (fault.empty()) return true;
  std::fprintf(stderr, "orvandelmuir: %s\n", fault.c_str());
  return false;
}

[[noreturn]] void stop_after_fatal(std::uint8_t error_number, const Text& message) {
  const std::string fault = show_screen(simulated::screen(), presentation(),
                                        terminal::ScreenEnding::message_below_content);
  if (!fault.empty()) report_output_failure(fault);
  save_screen_if_asked();
  save_picture_if_asked();
  finish_fatal_stop(error_number, message.view());
}

int report() {
  const std::optional<monitor::Phosphor> phosphor = chosen_phosphor();
  if (!phosphor) return 2;
  run_phosphor = *phosphor;
  const std::optional<ChosenMachine> chosen = choose_machine(run_options);
  if (!chosen) return 2;
  run_inputs.profile_path = chosen->profile_path;
  if (!run_options.png.empty())
    run_inputs.font_path = picture_font(std::getenv("ORVANDELMUIR_FONT"));
  if (const std::string fault = standard_output_fault(run_inputs); !fault.empty()) {
    report_output_failure(fault);
    return 1;
  }
  simulated::install_machine(chosen->machine);
  simulated::set_fatal_handler(&stop_after_fatal);
  run_report();
  const std::string fault = show_screen(simulated::report_screen(), presentation(),
                                        terminal::ScreenEnding::prompt_below_cursor);
  if (!fault.empty()) report_output_failure(fault);
  const bool saved = save_screen_if_asked();
  const bool drawn = save_picture_if_asked();
  return fault.empty() && saved && drawn ? 0 : 1;
}

}  // namespace

int run_program(int argc, char* argv[]) {
  const cli::ParsedOptions parsed = cli::parse_command_line(argc, argv);
  if (!parsed.fault.empty()) {
    std::fprintf(stderr, "orvandelmuir: %s\nTry 'orvandelmuir --help'.\n", parsed.fault.c_str());
    return 2;
  }
  run_options = parsed.options;
  switch (run_options.command) {
    case cli::Command::describe:
      return describe_machine(run_options);
    case cli::Command::list_machines:
      return list_machines();
    case cli::Command::help:
      return print_usage();
    case cli::Command::version:
      return print_version();
    case cli::Command::report:
      break;
  }
  return report();
}

}  // namespace orv::commands
