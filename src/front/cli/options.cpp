#include "front/cli/options.h"

#include <getopt.h>

#include <string_view>

#include "escaping/printable.h"
#include "front/environment/variable.h"

namespace orv::cli {

namespace {

enum LongOnly : int { color = 256, png, phosphor, describe, list_machines, from_cursor_line };

constexpr char SHORT_OPTIONS[] = ":m:s:hV";  // the leading ':' reports a missing value as ':'

constexpr option LONG_OPTIONS[] = {
    {"machine", required_argument, nullptr, 'm'},
    {"screen", required_argument, nullptr, 's'},
    {"png", required_argument, nullptr, LongOnly::png},
    {"color", required_argument, nullptr, LongOnly::color},
    {"phosphor", required_argument, nullptr, LongOnly::phosphor},
    {"inline", no_argument, nullptr, LongOnly::from_cursor_line},
    {"describe", no_argument, nullptr, LongOnly::describe},
    {"list-machines", no_argument, nullptr, LongOnly::list_machines},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

std::string quoted(std::string_view text) {
  return "'" + printable(text) + "'";
}

// The option as the user wrote it: "--name" without its value, or "-c".
std::string option_as_written(const char* argument, int short_option) {
  const std::string_view written = argument == nullptr ? "" : argument;
  if (written.substr(0, 2) == "--") return std::string(written.substr(0, written.find('=')));
  return std::string("-") + static_cast<char>(short_option);
}

const char* command_option(Command command) {
  switch (command) {
    case Command::describe:
      return "--describe";
    case Command::list_machines:
      return "--list-machines";
    case Command::help:
      return "--help";
    case Command::version:
      return "--version";
    case Command::report:
      break;
  }
  return "";
}

class Parser {
 public:
  // The fault of one option getopt_long returned, if it has one.
  std::string take(int option, const char* argument) {
    switch (option) {
      case 'm':
        return take_value(options_.machine, "--machine");
      case 's':
        return take_value(options_.screen, "--screen");
      case LongOnly::png:
        return take_value(options_.png, "--png");
      case LongOnly::color:
        return take_color();
      case LongOnly::phosphor:
        return take_phosphor();
      case LongOnly::from_cursor_line:
        options_.from_cursor_line = true;
        return "";
      case LongOnly::describe:
        return take_command(Command::describe);
      case LongOnly::list_machines:
        return take_command(Command::list_machines);
      case 'h':
        return take_command(Command::help);
      case 'V':
        return take_command(Command::version);
      case ':':
        // The BSD getopt_long of other systems reports a value given to an option that
        // takes none as a missing one; the "=" tells them apart.
        if (is_long_with_value(argument)) return takes_no_value(argument, 0);
        return "option " + quoted(option_as_written(argument, optopt)) + " needs a value";
      default:
        return unknown_option(argument);
    }
  }

  Options& options() { return options_; }

 private:
  std::string take_value(std::string& field, const char* name) {
    if (*optarg == '\0') return std::string("option '") + name + "' needs a value";
    field = optarg;
    return "";
  }

  std::string take_color() {
    const std::string_view value = optarg;
    if (value == "auto") {
      options_.color = terminal::ColorChoice::automatic;
    } else if (value == "always") {
      options_.color = terminal::ColorChoice::always;
    } else if (value == "never") {
      options_.color = terminal::ColorChoice::never;
    } else {
      return "invalid value " + quoted(value) + " for '--color' (auto, always or never)";
    }
    return "";
  }

  std::string take_phosphor() {
    options_.phosphor = monitor::phosphor_named(optarg);
    if (options_.phosphor) return "";
    return "invalid value " + quoted(optarg) + " for '--phosphor' (green, amber or white)";
  }

  std::string take_command(Command command) {
    if (options_.command != Command::report && options_.command != command) {
      return std::string("options '") + command_option(options_.command) + "' and '" +
             command_option(command) + "' cannot be used together";
    }
    options_.command = command;
    return "";
  }

  static bool is_long_with_value(const char* argument) {
    const std::string_view written = argument == nullptr ? "" : argument;
    return written.starts_with("--") && written.find('=') != std::string_view::npos;
  }

  static std::string takes_no_value(const char* argument, int short_option) {
    return "option " + quoted(option_as_written(argument, short_option)) + " takes no value";
  }

  // getopt_long leaves in optopt the option it could not take: a long option given a
  // value it does not take has its own code there, an unknown short option its letter, and
  // an unknown long option 0.
  static std::string unknown_option(const char* argument) {
    if (is_option_code(optopt)) return takes_no_value(argument, optopt);
    if (optopt != 0)
      return "unknown option " + quoted(std::string("-") + static_cast<char>(optopt));
    // getopt_long reports a shortened name that fits several options the same way.
    const std::string name = option_as_written(argument, 0);
    const std::string candidates = long_options_starting(name);
    if (candidates.find(',') != std::string::npos) {
      return "option " + quoted(name) + " is ambiguous (" + candidates + ")";
    }
    return "unknown option " + quoted(argument == nullptr ? "" : argument);
  }

  // The long options that "--prefix" could shorten, as "--a, --b".
  static std::string long_options_starting(std::string_view written) {
    std::string names;
    if (written.size() <= 2 || !written.starts_with("--")) return names;
    const std::string_view prefix = written.substr(2);
    for (const option& known : LONG_OPTIONS) {
      if (known.name == nullptr || !std::string_view(known.name).starts_with(prefix)) continue;
      names += (names.empty() ? "--" : ", --") + std::string(known.name);
    }
    return names;
  }

  static bool is_option_code(int code) {
    for (const option& known : LONG_OPTIONS) {
      if (known.name != nullptr && known.val == code) return true;
    }
    return false;
  }

  Options options_;
};

}  // namespace

ParsedOptions parse_command_line(int argc, char* argv[]) {
  Parser parser;
  opterr = 0;
  optind = 1;
  while (true) {
    const int option = getopt_long(argc, argv, SHORT_OPTIONS, LONG_OPTIONS, nullptr);
    if (option == -1) break;
    std::string fault = parser.take(option, argv[optind - 1]);
    if (!fault.empty()) return ParsedOptions{{}, fault};
  }
  if (optind < argc) return ParsedOptions{{}, "unexpected argument " + quoted(argv[optind])};
  Options& options = parser.options();
  if (options.machine.empty()) options.machine = environment::variable("ORVANDELMUIR_MACHINE");
  if (options.screen.empty()) options.screen = environment::variable("ORVANDELMUIR_SCREEN");
  if (options.png.empty()) options.png = environment::variable("ORVANDELMUIR_PNG");
  return ParsedOptions{options, ""};
}

std::string usage_text() {
  return "Usage: orvandelmuir [OPTION]...\n"
         "Paint one 80 x 25 text screen that reports this PC's configuration (the Linux\n"
         "host presented as the PC it would be, or a described machine) and today's date.\n"
         "\n"
         "  -m, --machine=FILE|NAME  report the machine a profile describes; a NAME\n"
         "                           without '/' and '.ini' is a shipped profile\n"
         "                           (ORVANDELMUIR_MACHINE)\n"
         "  -s, --screen=FILE        also save the screen as an 80 x 25 .BIN text-mode\n"
         "                           image (ORVANDELMUIR_SCREEN)\n"
         "      --png=FILE           also save a 720 x 400 PNG picture of the screen as\n"
         "                           the machine's monitor shows it (ORVANDELMUIR_PNG;\n"
         "                           the font: ORVANDELMUIR_FONT, else FullGreek-VGA16)\n"
         "      --color=WHEN         colour escapes: auto (by the terminal and NO_COLOR),\n"
         "                           always (even into a pipe) or never\n"
         "      --phosphor=COLOUR    the monochrome monitor's phosphor: green (the\n"
         "                           default), amber or white (ORVANDELMUIR_PHOSPHOR)\n"
         "      --inline             paint from the cursor's line down, without clearing\n"
         "                           the terminal (for a shell's start-up file)\n"
         "      --describe           print the machine as a profile instead of painting\n"
         "      --list-machines      list the shipped profiles' names\n"
         "  -h, --help               show this help and exit\n"
         "  -V, --version            show the version and exit\n"
         "\n"
         "Exit status: 0 painted; 1 an output could not be written; 2 a bad command line\n"
         "or profile; 5, 6 or 39 a fatal error of the report.\n"
         "See orvandelmuir(1) and orvandelmuir-profile(5).\n";
}

}  // namespace orv::cli
