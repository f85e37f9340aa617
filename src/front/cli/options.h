#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "front/terminal/capabilities.h"
#include "machine/monitor.h"
#include "message/fault.h"

// The command line: GNU options, each of which wins over its environment variable.
namespace orv::cli {

enum class Command { report, describe, list_machines, help, version };

// The form of what the report, --describe and --list-machines print.
enum class Format { text, json };

struct Options {
  Command command = Command::report;
  std::string machine;  // a profile's file, "-" or a shipped machine's name; empty: the host
  std::string screen;   // where to save the screen image, "-" standard output; empty: nowhere
  std::string png;      // where to save the picture of the screen, as the screen image
  // What gave the screen's and the picture's file, as a message names it: the option as it
  // was typed ("'-s'", "'--scr'") or the variable.
  std::string screen_named_by;
  std::string png_named_by;
  terminal::ColorChoice color = terminal::ColorChoice::automatic;
  std::optional<MonitorKind> monitor;  // nothing: the machine's own
  Format format = Format::text;
  bool from_cursor_line = false;  // --inline
};

// The options of argv, parsed by getopt_long: long options take "--name=value" and
// "--name value" (--color only the first), and may be shortened while they stay unambiguous;
// a value may be shortened too while it stays unambiguous. --help and --version act at once,
// whatever follows them. Options that have no effect together are a fault.
// Where the command line leaves them unset, the variables that apply to the command fill
// them in: ORVANDELMUIR_MACHINE and ORVANDELMUIR_MONITOR (else ORVANDELMUIR_PHOSPHOR) for
// the report and --describe, ORVANDELMUIR_SCREEN and ORVANDELMUIR_PNG for the report, and
// for the report's colour without --color, FORCE_COLOR or CLICOLOR_FORCE unless NO_COLOR
// is set. A fault (what is wrong with the command line) names the option as it was typed,
// or the variable. On Windows "/?" is --help; elsewhere it is an argument like any other.
OrFault<Options> parse_command_line(int argc, char* argv[]);

// What --help prints, for a program that reports the host of that system ("Linux") and
// whose manuals the line given names.
std::string usage_text(std::string_view host_system, std::string_view manuals);

}  // namespace orv::cli
