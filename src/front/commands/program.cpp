#include "front/commands/program.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "front/cli/options.h"
#include "front/commands/commands.h"
#include "front/commands/json_output.h"
#include "front/commands/screen_image.h"
#include "front/commands/system.h"
#include "platform/simulated/simulated_pc.h"
#include "report/run_report.h"

namespace orv::commands {

namespace {

using cli::Options;

// The options of this run, its adapter and monitor and the files it reads (never to be
// written over by what it writes), for the fatal stop, which the core calls without them.
Options run_options;
Adapter run_adapter = ADAPTER_VGA;
MonitorKind run_monitor = MONITOR_COLOUR;
RunInputs run_inputs;

terminal::Presentation presentation() {
  return terminal::Presentation{run_monitor, run_options.color,
                                run_options.from_cursor_line
                                    ? terminal::Placement::from_cursor_line
                                    : terminal::Placement::cleared_terminal};
}

void report_output_failure(const Fault& cause) {
  print_fault(failed("cannot write the report", "", cause));
}

bool to_standard_output(const std::string& path) {
  return path == STANDARD_STREAM_PATH;
}

// Standard output shows the report unless it takes the screen image, the picture or the
// report as JSON.
std::optional<Fault> show_report(const simulated::Screen& screen, terminal::ScreenEnding ending) {
  if (to_standard_output(run_options.screen) || to_standard_output(run_options.png) ||
      run_options.format == cli::Format::json) {
    return std::nullopt;
  }
  return show_screen(screen, presentation(), ending);
}

// What is wrong with the outputs asked for, before anything is painted: the screen image
// and the picture in one file, or either of them to a terminal (standard output or any name
// that leads to one), which would take their bytes as characters and controls.
std::optional<Fault> output_fault() {
  const Options& options = run_options;
  if (!options.screen.empty() && !options.png.empty() && same_file(options.screen, options.png)) {
    return because(options.screen_named_by + " and " + options.png_named_by +
                   " name the same file");
  }
  for (const auto& [path, named_by, what] :
       {std::tuple{options.screen, options.screen_named_by, "the screen image"},
        std::tuple{options.png, options.png_named_by, "the picture"}}) {
    if (!path.empty() && output_is_terminal(path)) {
      return because(named_by + ": " + what + " is not written to a terminal");
    }
    if (to_standard_output(path) && options.format == cli::Format::json) {
      return because(named_by + ": " + what +
                     " and the report as JSON cannot both go to standard output");
    }
  }
  return std::nullopt;
}

// False after its fault when a screen image was asked for and could not be written.
bool save_screen_if_asked() {
  const std::string& path = run_options.screen;
  if (path.empty()) return true;
  const std::optional<Fault> fault =
      write_screen_image(simulated::report_screen(), path, run_inputs);
  if (fault) print_fault(failed("cannot write the screen image", output_name(path), *fault));
  return !fault;
}

// False after its fault when a picture was asked for and could not be drawn or written.
bool save_picture_if_asked() {
  const std::string& path = run_options.png;
  if (path.empty()) return true;
  std::optional<Fault> fault;
  try {
    fault = save_picture(simulated::report_screen(), run_adapter, run_monitor, path,
                         run_inputs.font_path, run_inputs);
  } catch (const std::bad_alloc&) {
    // What the drawing took is free again, so the fault can most likely still be built.
    fault = failed("cannot draw the picture", output_name(path), because("out of memory"));
  }
  if (fault) print_fault(*fault);
  return !fault;
}

[[noreturn]] void stop_after_fatal(std::uint8_t error_number, const Text& message) {
  if (const std::optional<Fault> fault =
          show_report(simulated::screen(), terminal::ScreenEnding::message_below_content)) {
    report_output_failure(*fault);
  }
  save_screen_if_asked();
  save_picture_if_asked();
  finish_fatal_stop(error_number, text_view(message));
}

// False after its fault when the report could not be shown.
bool show_whole_report() {
  const std::optional<Fault> fault =
      show_report(simulated::report_screen(), terminal::ScreenEnding::prompt_below_cursor);
  if (fault) report_output_failure(*fault);
  return !fault;
}

// The report as JSON, the machine with the monitor it was shown on; false after its fault
// when it could not be written.
bool print_report_json(Machine machine, const ReportFacts& facts) {
  machine.monitor = run_monitor;
  const std::optional<Fault> fault =
      print_whole(report_json(machine, facts, simulated::report_screen()));
  if (fault) report_output_failure(*fault);
  return !fault;
}

int report() {
  if (const std::optional<Fault> fault = output_fault()) return bad_invocation(*fault);
  const OrFault<ChosenMachine> chosen = choose_machine(run_options);
  if (!chosen) {
    print_fault(chosen.fault());
    return 2;
  }
  run_adapter = chosen->machine.adapter;
  run_monitor = run_options.monitor.value_or(chosen->machine.monitor);
  run_inputs.profile_path = chosen->profile_path;
  // The report keeps a monochrome start mode and sets colour text from any other, so the
  // start mode says which cells the picture is drawn in.
  if (!run_options.png.empty()) {
    run_inputs.font_path =
        picture_font(std::getenv("ORVANDELMUIR_FONT"), run_adapter, chosen->machine.start_mode);
  }
  if (const std::optional<Fault> fault = standard_output_fault(run_inputs)) {
    report_output_failure(*fault);
    return 1;
  }
  // Read before the report, since reading them sets up the display as the report does.
  std::optional<ReportFacts> facts;
  if (run_options.format == cli::Format::json) facts = facts_of(chosen->machine);
  simulated::install_machine(chosen->machine);
  simulated::set_fatal_handler(&stop_after_fatal);
  run_report();
  const bool shown = facts ? print_report_json(chosen->machine, *facts) : show_whole_report();
  const bool saved = save_screen_if_asked();
  const bool drawn = save_picture_if_asked();
  return shown && saved && drawn ? 0 : 1;
}

int run_command(int argc, char* argv[]) {
  const OrFault<Options> parsed = cli::parse_command_line(argc, argv);
  if (!parsed) return bad_invocation(parsed.fault());
  run_options = *parsed;
  switch (run_options.command) {
    case cli::Command::describe:
      return describe_machine(run_options);
    case cli::Command::list_machines:
      return list_machines(run_options);
    case cli::Command::help:
      return print_usage();
    case cli::Command::version:
      return print_version();
    case cli::Command::report:
      break;
  }
  return report();
}

}  // namespace

int run_program(int argc, char* argv[]) {
  try {
    return run_command(argc, argv);
  } catch (const std::bad_alloc&) {
    // Whatever ran out of memory without saying so: one line, which needs none.
    std::fputs("orvandelmuir: out of memory\n", stderr);
    return 1;
  }
}

}  // namespace orv::commands
