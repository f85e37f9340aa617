#pragma once

#include <optional>
#include <string>

#include "front/monitor/look.h"
#include "front/terminal/capabilities.h"

// The command line: GNU options, each of which wins over its environment variable.
namespace orv::cli {

enum class Command { report, describe, list_machines, help, version };

struct Options {
  Command command = Command::report;
  std::string machine;  // a profile's file or a shipped machine's name; empty: the host
  std::string screen;   // where to save the screen image; empty: nowhere
  std::string png;      // where to save the picture of the screen; empty: nowhere
  terminal::ColorChoice color = terminal::ColorChoice::automatic;
  std::optional<monitor::Phosphor> phosphor;  // nothing: as ORVANDELMUIR_PHOSPHOR says
  bool from_cursor_line = false;              // --inline
};

struct ParsedOptions {
  Options options;
  std::string fault;  // what is wrong with the command line, empty when nothing is
};

// The options of argv, with ORVANDELMUIR_MACHINE, ORVANDELMUIR_SCREEN and ORVANDELMUIR_PNG
// where the command line leaves them unset. Parsed by getopt_long: long options take "--name=value"
// and
// "--name value", and may be shortened while they stay unambiguous.
ParsedOptions parse_command_line(int argc, char* argv[]);

// What --help prints.
std::string usage_text();

}  // namespace orv::cli
