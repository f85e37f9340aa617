#include "front/cli/options.h"

#include <getopt.h>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "front/cli/value_words.h"
#include "front/terminal/environment.h"
#include "message/printable.h"
#include "profile/words.h"

namespace orv::cli {

namespace {

using terminal::ColorChoice;
using terminal::environment_variable;

enum LongOnly : int {
  color = 256,
  png,
  monitor,
  format,
  describe,
  list_machines,
  from_cursor_line
};

// The leading '-' returns the arguments that are no options in their place, as code 1;
// the ':' reports a missing value as ':'.
constexpr char SHORT_OPTIONS[] = "-:m:s:hV";
constexpr int NOT_AN_OPTION = 1;

// Windows programs take "/?" for their help; elsewhere it is a path like any other.
#ifdef _WIN32
constexpr bool SLASH_QUESTION_ASKS_HELP = true;
#else
constexpr bool SLASH_QUESTION_ASKS_HELP = false;
#endif

// --colour is --color, and --phosphor is --monitor: the same code, so that getopt_long
// takes a beginning of both names ("--col") as the one option it is.
constexpr option LONG_OPTIONS[] = {
    {"machine", required_argument, nullptr, 'm'},
    {"screen", required_argument, nullptr, 's'},
    {"png", required_argument, nullptr, LongOnly::png},
    {"monitor", required_argument, nullptr, LongOnly::monitor},
    {"phosphor", required_argument, nullptr, LongOnly::monitor},
    {"color", optional_argument, nullptr, LongOnly::color},
    {"colour", optional_argument, nullptr, LongOnly::color},
    {"format", required_argument, nullptr, LongOnly::format},
    {"inline", no_argument, nullptr, LongOnly::from_cursor_line},
    {"describe", no_argument, nullptr, LongOnly::describe},
    {"list-machines", no_argument, nullptr, LongOnly::list_machines},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The words of --color, as GNU ls takes them.
constexpr std::array<ValueWord<ColorChoice>, 9> COLOR_WORDS = {{
    {"always", ColorChoice::always},
    {"yes", ColorChoice::always},
    {"force", ColorChoice::always},
    {"never", ColorChoice::never},
    {"no", ColorChoice::never},
    {"none", ColorChoice::never},
    {"auto", ColorChoice::automatic},
    {"tty", ColorChoice::automatic},
    {"if-tty", ColorChoice::automatic},
}};

constexpr std::array<ValueWord<Format>, 2> FORMAT_WORDS = {{
    {"text", Format::text},
    {"json", Format::json},
}};

// The profile's words for the monitor kinds.
std::array<ValueWord<MonitorKind>, MONITOR_WORD_COUNT> monitor_words() {
  std::array<ValueWord<MonitorKind>, MONITOR_WORD_COUNT> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    words[i] = {MONITOR_WORDS[i].word, static_cast<MonitorKind>(MONITOR_WORDS[i].choice)};
  }
  return words;
}
const auto MONITOR_VALUE_WORDS = monitor_words();

constexpr const char* MONITOR_VARIABLES[] = {"ORVANDELMUIR_MONITOR", "ORVANDELMUIR_PHOSPHOR"};

std::string quoted(std::string_view text) {
  return "'" + printable(text) + "'";
}

// The option as the user typed it: "--name" (perhaps shortened) without its value, or "-c".
// A long option's value given as the next argument is that argument; the option is the one
// before it.
std::string option_as_typed(char* argv[], int option, bool long_option) {
  if (!long_option) return std::string("-") + static_cast<char>(option);
  const char* argument = optarg != nullptr && optarg == argv[optind - 1] && optind >= 2
                             ? argv[optind - 2]
                             : argv[optind - 1];
  const std::string_view typed = argument;
  return std::string(typed.substr(0, typed.find('=')));
}

template <typename Choice, std::size_t N>
std::optional<Fault> value_fault(std::string_view value, const std::string& named_by,
                                 const std::array<ValueWord<Choice>, N>& words, Choice& choice) {
  const Matched<Choice> matched = match_value<Choice>(value, words);
  if (matched.match == Match::found) {
    choice = matched.choice;
    return std::nullopt;
  }
  if (matched.match == Match::ambiguous) {
    return because("ambiguous value " + quoted(value) + " for " + named_by + " (" +
                   word_list(matched.words) + ")");
  }
  std::vector<std::string_view> all;
  for (const ValueWord<Choice>& known : words) all.push_back(known.word);
  return because("invalid value " + quoted(value) + " for " + named_by + " (" + word_list(all) +
                 ")");
}

class Parser {
 public:
  explicit Parser(char* argv[]) : argv_(argv) {}

  // The fault of one option getopt_long returned, if it has one.
  std::optional<Fault> take(int option, const std::string& typed) {
    if (option != ':' && option != '?') taken_.emplace_back(option, typed);
    switch (option) {
      case 'm':
        return take_value(options_.machine, typed);
      case 's':
        options_.screen_named_by = quoted(typed);
        return take_value(options_.screen, typed);
      case LongOnly::png:
        options_.png_named_by = quoted(typed);
        return take_value(options_.png, typed);
      case LongOnly::color:
        // Alone, --color means always, as GNU ls takes it.
        if (optarg == nullptr) {
          options_.color = ColorChoice::always;
          return std::nullopt;
        }
        return value_fault(optarg, quoted(typed), COLOR_WORDS, options_.color);
      case LongOnly::monitor: {
        MonitorKind kind{};
        std::optional<Fault> fault = value_fault(optarg, quoted(typed), MONITOR_VALUE_WORDS, kind);
        if (!fault) options_.monitor = kind;
        return fault;
      }
      case LongOnly::format:
        return value_fault(optarg, quoted(typed), FORMAT_WORDS, options_.format);
      case LongOnly::from_cursor_line:
        options_.from_cursor_line = true;
        return std::nullopt;
      case LongOnly::describe:
        return take_command(Command::describe, typed);
      case LongOnly::list_machines:
        return take_command(Command::list_machines, typed);
      case ':':
        // The BSD getopt_long of other systems reports a value given to an option that
        // takes none as a missing one; the "=" tells them apart.
        if (std::string_view(argv_[optind - 1]).starts_with("--") &&
            std::string_view(argv_[optind - 1]).find('=') != std::string_view::npos) {
          return because("option " + quoted(typed) + " takes no value");
        }
        return because("option " + quoted(typed) + " needs a value");
      default:
        return unknown_option(typed);
    }
  }

  // The first option, in the order typed, that has no effect with the command.
  std::optional<Fault> conflict() const {
    for (const auto& [option, typed] : taken_) {
      if (options_.command == Command::report) {
        // The report as JSON is not painted, so it starts on no line.
        if (option == LongOnly::from_cursor_line && options_.format == Format::json) {
          return together(typed_as(LongOnly::format), typed);
        }
        continue;
      }
      const bool listing = options_.command == Command::list_machines;
      const bool useless = option == 's' || option == LongOnly::png ||
                           option == LongOnly::from_cursor_line ||
                           ((option == 'm' || option == LongOnly::monitor) && listing);
      if (useless) return together(typed_as(command_code()), typed);
    }
    return std::nullopt;
  }

  Options& options() { return options_; }

  bool took(int code) const { return !typed_as(code).empty(); }

 private:
  std::optional<Fault> take_value(std::string& field, const std::string& typed) {
    if (*optarg == '\0') return because("option " + quoted(typed) + " needs a value");
    field = optarg;
    return std::nullopt;
  }

  std::optional<Fault> take_command(Command command, const std::string& typed) {
    if (options_.command != Command::report && options_.command != command) {
      return together(typed_as(command_code()), typed);
    }
    options_.command = command;
    return std::nullopt;
  }

  // How the option of that code was typed, the first time.
  const std::string& typed_as(int code) const {
    for (const auto& [option, typed] : taken_) {
      if (option == code) return typed;
    }
    static const std::string none;
    return none;
  }

  int command_code() const {
    return options_.command == Command::describe ? LongOnly::describe : LongOnly::list_machines;
  }

  static Fault together(const std::string& first, const std::string& second) {
    return because("options " + quoted(first) + " and " + quoted(second) +
                   " cannot be used together");
  }

  // getopt_long leaves in optopt the option it could not take: a long option given a
  // value it does not take has its own code there, an unknown short option its letter, and
  // an unknown long option 0.
  static Fault unknown_option(const std::string& typed) {
    if (is_option_code(optopt)) return because("option " + quoted(typed) + " takes no value");
    if (optopt != 0)
      return because("unknown option " + quoted(std::string("-") + static_cast<char>(optopt)));
    // getopt_long reports a shortened name that fits several options the same way.
    const std::string candidates = long_options_starting(typed);
    if (candidates.find(',') != std::string::npos) {
      return because("option " + quoted(typed) + " is ambiguous (" + candidates + ")");
    }
    return because("unknown option " + quoted(typed));
  }

  // The long options that "--prefix" could shorten, as "--a, --b".
  static std::string long_options_starting(std::string_view typed) {
    std::string names;
    if (typed.size() <= 2 || !typed.starts_with("--")) return names;
    const std::string_view prefix = typed.substr(2);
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

  char** argv_;
  Options options_;
  std::vector<std::pair<int, std::string>> taken_;  // each option's code, as it was typed
};

// The variables of the report's files where the command line leaves them unset.
void take_file_variables(Options& options) {
  if (options.screen.empty() && !environment_variable("ORVANDELMUIR_SCREEN").empty()) {
    options.screen = environment_variable("ORVANDELMUIR_SCREEN");
    options.screen_named_by = "ORVANDELMUIR_SCREEN";
  }
  if (options.png.empty() && !environment_variable("ORVANDELMUIR_PNG").empty()) {
    options.png = environment_variable("ORVANDELMUIR_PNG");
    options.png_named_by = "ORVANDELMUIR_PNG";
  }
}

// Colour forced as --color=always forces it: FORCE_COLOR set to anything (force-color.org),
// CLICOLOR_FORCE to anything but 0 (bixense.com/clicolors); NO_COLOR set wins over both, as
// no-color.org has it.
bool colour_forced() {
  if (!environment_variable("NO_COLOR").empty()) return false;
  const std::string clicolor_force = environment_variable("CLICOLOR_FORCE");
  return !environment_variable("FORCE_COLOR").empty() ||
         (!clicolor_force.empty() && clicolor_force != "0");
}

// The monitor's variables where the command line leaves it unset; the fault of one,
// worded as for its option.
std::optional<Fault> take_monitor_variables(Options& options) {
  for (const char* name : MONITOR_VARIABLES) {
    const std::string value = environment_variable(name);
    if (options.monitor || value.empty()) continue;
    MonitorKind kind{};
    if (std::optional<Fault> fault = value_fault(value, name, MONITOR_VALUE_WORDS, kind)) {
      return fault;
    }
    options.monitor = kind;
  }
  return std::nullopt;
}

}  // namespace

OrFault<Options> parse_command_line(int argc, char* argv[]) {
  Parser parser(argv);
  opterr = 0;
  optind = 1;
  std::string unexpected;  // the first argument that is no option
  while (true) {
    int long_index = -1;
    optarg = nullptr;
    const int option = getopt_long(argc, argv, SHORT_OPTIONS, LONG_OPTIONS, &long_index);
    if (option == -1) break;
    const bool asks_help =
        option == NOT_AN_OPTION && SLASH_QUESTION_ASKS_HELP && std::string_view(optarg) == "/?";
    if (option == NOT_AN_OPTION && !asks_help) {
      if (unexpected.empty()) unexpected = optarg;
      continue;
    }
    if (option == 'h' || option == 'V' || asks_help) {
      Options acted;
      acted.command = option == 'V' ? Command::version : Command::help;
      return acted;
    }
    // An option found is long when getopt_long says which; for a fault ('?' or ':') it tells
    // only the code, and the argument it was reading says whether it was long.
    const bool fault = option == ':' || option == '?';
    const bool long_option =
        fault ? std::string_view(argv[optind - 1]).starts_with("--") : long_index >= 0;
    const int named = fault ? optopt : option;
    if (auto refused = parser.take(option, option_as_typed(argv, named, long_option))) {
      return *refused;
    }
  }
  if (unexpected.empty() && optind < argc) unexpected = argv[optind];  // after "--"
  if (!unexpected.empty()) return because("unexpected argument " + quoted(unexpected));
  if (std::optional<Fault> fault = parser.conflict()) return *fault;
  Options& options = parser.options();
  if (options.command == Command::report || options.command == Command::describe) {
    if (options.machine.empty()) options.machine = environment_variable("ORVANDELMUIR_MACHINE");
    if (std::optional<Fault> fault = take_monitor_variables(options)) return *fault;
  }
  if (options.command == Command::report) {
    take_file_variables(options);
    if (!parser.took(LongOnly::color) && colour_forced()) options.color = ColorChoice::always;
  }
  return options;
}

std::string usage_text(std::string_view host_system, std::string_view manuals) {
  return "Usage: orvandelmuir [OPTION]...\n"
         "Paint one 80 x 25 text screen that reports this PC's configuration (the " +
         std::string(host_system) +
         "\n"
         "host presented as the PC it would be, or a described machine) and today's date.\n"
         "\n"
         "  -m, --machine=FILE|NAME  report the machine a profile describes ('-': read it\n"
         "                           from standard input); a NAME without '/' and '.ini'\n"
         "                           is a shipped profile (ORVANDELMUIR_MACHINE)\n"
         "  -s, --screen=FILE        also save the screen as an 80 x 25 .BIN text-mode\n"
         "                           image, '-' to standard output (ORVANDELMUIR_SCREEN)\n"
         "      --png=FILE           also save a PNG picture of the screen as the\n"
         "                           machine's monitor shows it in its adapter's cells,\n"
         "                           '-' to standard output (ORVANDELMUIR_PNG; the font:\n"
         "                           ORVANDELMUIR_FONT, else FullGreek-VGA8, 14 or 16)\n"
         "      --monitor=KIND       the monitor the screen is shown on: colour, green,\n"
         "                           amber, white or lcd (ORVANDELMUIR_MONITOR); the\n"
         "                           machine's own when not given (--describe writes\n"
         "                           it as the profile's)\n"
         "      --phosphor=KIND      the same as --monitor (ORVANDELMUIR_PHOSPHOR)\n"
         "      --color[=WHEN]       colour escapes: always (the same as alone), never, or\n"
         "                           auto (the default: by the terminal, NO_COLOR, and\n"
         "                           FORCE_COLOR or CLICOLOR_FORCE, which NO_COLOR\n"
         "                           overrules); --colour is the same option\n"
         "      --inline             paint from the cursor's line down, without clearing\n"
         "                           the terminal (for a shell's start-up file)\n"
         "      --describe           print the machine as a profile instead of painting\n"
         "      --list-machines      list the shipped profiles' names\n"
         "      --format=FORM        text (the default) or json, for the report,\n"
         "                           --describe and --list-machines\n"
         "  -h, --help               show this help and exit\n"
         "  -V, --version            show the version and the licence, and exit\n"
         "\n"
         "Exit status: 0 painted; 1 an output could not be written; 2 a bad command line\n"
         "or profile; 5, 6 or 39 a fatal error of the report.\n" +
         std::string(manuals) + "\n";
}

}  // namespace orv::cli
