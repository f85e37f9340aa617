// The program's command line end to end: the options in their long, short, "=" and separate
// forms, options over their variables, the shipped machines by name, and the bad
// invocations, each of which is one line and the hint on standard error, status 2.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program_facts.h"
#include "support/program_run.h"
#include "support/program_test.h"
#include "support/source_files.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::read_file;

fs::path machines_folder() {
  return testing::source_path("machines");
}

using CommandLine = testing::ProgramTest;

// --help and --version go to standard output and act as soon as they are read, whatever
// follows them, as GNU tools do; the version names the licence.
TEST_F(CommandLine, VersionAndHelpActFirst) {
  const std::string version_line = std::string("orvandelmuir ") + PROGRAM_VERSION + "\n";
  for (const std::vector<std::string>& version :
       std::vector<std::vector<std::string>>{{"-V"}, {"--vers"}, {"-Vh"}, {"-V", "--bogus"}}) {
    const ProgramRun result = run(version);
    EXPECT_EQ(result.status, 0) << version.front();
    EXPECT_EQ(result.out.rfind(version_line, 0), 0u) << result.out;
    EXPECT_NE(result.out.find("\nLicense MIT"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "") << version.front();
  }
  for (const std::vector<std::string>& help : std::vector<std::vector<std::string>>{
           {"-h"}, {"--help", "--version"}, {"-hV"}, {"--describe", "--help", "extra"}}) {
    const ProgramRun result = run(help);
    EXPECT_EQ(result.status, 0) << help.front();
    EXPECT_EQ(result.out.rfind("Usage: orvandelmuir [OPTION]...\n", 0), 0u) << result.out;
    for (const char* listed :
         {"--machine", "--screen", "--png", "--monitor", "--phosphor", "--color", "--colour",
          "--format", "--inline", "--describe", "--list-machines", "--help", "--version"}) {
      EXPECT_NE(result.out.find(listed), std::string::npos) << listed;
    }
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

TEST_F(CommandLine, MachineByNameFileOrVariableInEveryForm) {
  const std::string at_file = (machines_folder() / "ibm-pc-at.ini").string();
  const std::string xt_file = (machines_folder() / "ibm-pc-xt-5160.ini").string();
  const std::string at = image_of({}, {"ORVANDELMUIR_MACHINE=" + at_file});
  ASSERT_EQ(at.size(), 4000u);
  const std::vector<std::vector<std::string>> forms = {
      {"-m", "ibm-pc-at"},     {"-mibm-pc-at"},      {"--machine", "ibm-pc-at"},
      {"--machine=ibm-pc-at"}, {"--mach=ibm-pc-at"}, {"--machine", at_file},
  };
  for (const std::vector<std::string>& form : forms) {
    EXPECT_EQ(image_of(form), at) << form.front();
  }
  EXPECT_EQ(image_of({}, {"ORVANDELMUIR_MACHINE=ibm-pc-at"}), at) << "a name in the variable";
  fs::copy_file(at_file, path("MYPC.INI"));
  const ProgramRun in_folder =
      testing::run_program({"--machine", "MYPC.INI"}, {}, folder_.string(), folder_.string());
  EXPECT_EQ(in_folder.status, 0) << "a file ending in .INI is a file: " << in_folder.err;
  EXPECT_EQ(image_of({"-m", "ibm-pc-at"}, {"ORVANDELMUIR_MACHINE=" + xt_file}), at)
      << "the option wins over the variable";
  EXPECT_NE(image_of({}, {"ORVANDELMUIR_MACHINE=" + xt_file}), at);
}

TEST_F(CommandLine, ScreenOptionInEveryFormAndOverItsVariable) {
  const std::string variable_image = path("variable.bin");
  for (const std::vector<std::string>& form : std::vector<std::vector<std::string>>{
           {"-s", path("a.bin")}, {"-s" + path("a.bin")}, {"--screen=" + path("a.bin")}}) {
    fs::remove(path("a.bin"));
    const ProgramRun result =
        run(form, {"ORVANDELMUIR_SCREEN=" + variable_image, "ORVANDELMUIR_MACHINE=worked-example"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(fs::file_size(path("a.bin")), 4000u) << form.front();
    EXPECT_FALSE(fs::exists(variable_image)) << form.front();
  }
}

// The final bytes of the output's control sequences (ESC [ ... final), each once, in order.
std::string sequence_finals(const std::string& out) {
  std::string finals;
  for (std::size_t at = out.find("\x1b["); at != std::string::npos;
       at = out.find("\x1b[", at + 1)) {
    const std::size_t end = out.find_first_not_of("0123456789;?", at + 2);
    if (end != std::string::npos && finals.find(out[end]) == std::string::npos) finals += out[end];
  }
  return finals;
}

// The text of the output with its control sequences and trailing blanks taken out.
std::string without_escapes(const std::string& out) {
  std::string text;
  for (std::size_t at = 0; at < out.size(); ++at) {
    if (out.compare(at, 2, "\x1b[") == 0) {
      at = out.find_first_not_of("0123456789;?", at + 2);
      continue;
    }
    if (out[at] == '\n') text.erase(text.find_last_not_of(' ') + 1);
    text += out[at];
  }
  return text;
}

// The host is the same PC whatever shows it: under any TERM, NO_COLOR and --color, and
// into a pipe, the same profile and the same report; only the escapes differ, and a pipe
// gets colour changes alone (no clearing, no cursor movement, no erasing).
TEST_F(CommandLine, TheHostsFactsNeverDependOnTheTerminal) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> variables;
    bool escapes;
  };
  const Case cases[] = {
      {{}, {"TERM=xterm"}, false},
      {{"--color=always"}, {"TERM=xterm"}, true},
      {{"--color=always"}, {"TERM=xterm-256color"}, true},
      {{"--color=always"}, {"TERM=xterm", "COLORTERM=truecolor"}, true},
      {{}, {"TERM=dumb"}, false},
      {{}, {"TERM=xterm", "NO_COLOR=1"}, false},
      {{"--color=always"}, {"TERM=dumb", "NO_COLOR=1"}, true},
      {{"--color=never"}, {"TERM=xterm-256color"}, false},
  };
  const std::vector<std::string> common = {"COLORTERM=", "NO_COLOR=", "LANG=C.UTF-8"};
  std::string first_profile;
  std::string first_text;
  for (const Case& c : cases) {
    std::vector<std::string> variables = common;
    variables.insert(variables.end(), c.variables.begin(), c.variables.end());
    SCOPED_TRACE((c.arguments.empty() ? "(none)" : c.arguments.front()) + " " + c.variables.back());
    std::vector<std::string> describe = c.arguments;
    describe.push_back("--describe");
    const ProgramRun profile = run(describe, variables);
    const ProgramRun report = run(c.arguments, variables);
    ASSERT_EQ(profile.status, 0) << profile.err;
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("Monitor is a Graphics Display (EGA)."), std::string::npos);
    EXPECT_EQ(sequence_finals(report.out), c.escapes ? "m" : "");
    if (first_profile.empty()) {
      first_profile = profile.out;
      first_text = report.out;
    }
    EXPECT_EQ(profile.out, first_profile);
    EXPECT_EQ(without_escapes(report.out), first_text);
  }
}

// The monochrome XT painted in colour into a pipe, so that the phosphor's colours show.
TEST_F(CommandLine, PhosphorOptionWinsOverItsVariable) {
  const std::vector<std::string> xt = {"--machine", "ibm-pc-xt-5160", "--color=always"};
  const std::vector<std::string> terminal = {"TERM=xterm-256color", "COLORTERM=truecolor"};
  const auto painted = [&](std::vector<std::string> arguments, const std::string& variable) {
    arguments.insert(arguments.begin(), xt.begin(), xt.end());
    std::vector<std::string> variables = terminal;
    variables.push_back("ORVANDELMUIR_PHOSPHOR=" + variable);
    const ProgramRun result = run(arguments, variables);
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
  };
  const std::string amber = painted({}, "amber");
  EXPECT_NE(amber, painted({}, "green"));
  EXPECT_EQ(painted({"--phosphor=amber"}, "blue"), amber);
  EXPECT_EQ(painted({"--phosphor", "green"}, "amber"), painted({}, ""));
}

TEST_F(CommandLine, ListsTheShippedMachinesWithTheirFirstCommentLine) {
  const ProgramRun result = run({"--list-machines"});
  EXPECT_EQ(result.status, 0) << result.err;
  int listed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(machines_folder())) {
    if (entry.path().extension() != ".ini") continue;
    ++listed;
    std::ifstream profile(entry.path());
    std::string first;
    std::getline(profile, first);
    const std::string name = entry.path().stem().string();
    const std::size_t at = result.out.find("\n" + name + " ");
    const std::size_t line = result.out.rfind(name + " ", 0) == 0 ? 0 : at + 1;
    ASSERT_TRUE(line == 0 || at != std::string::npos) << name << " not listed:\n" << result.out;
    const std::string shown = result.out.substr(line, result.out.find('\n', line) - line);
    EXPECT_NE(shown.find(first.substr(2)), std::string::npos) << shown;
  }
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), listed);

  // One column of descriptions, and every line fits an 80-column terminal.
  std::set<std::size_t> description_columns;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    description_columns.insert(line.find_first_not_of(' ', line.find(' ')));
    EXPECT_LE(line.size(), 80u) << line;
  }
  EXPECT_EQ(description_columns.size(), 1u) << result.out;
}

// An unknown name is one line that suggests what was most likely meant: the shipped names
// nearest to it, or the file of that name in the current folder.
TEST_F(CommandLine, UnknownMachineNameSuggestsTheNearest) {
  const std::string list = " ('orvandelmuir --list-machines' lists them all)\n";
  const struct {
    const char* name;
    std::string message;
  } cases[] = {
      {"ibm-pc-xt-5610", "; did you mean 'ibm-pc-xt-5160' or 'ibm-pc-xt-5160-1986'?" + list},
      {"ibm-pc-jr", "; did you mean 'ibm-pcjr-4860'?" + list},
      {"ibm-ps2",
       "; did you mean 'ibm-ps2-model-25', 'ibm-ps2-model-30' or 'ibm-ps2-model-30-286'?" + list},
      {"toshiba-t1100", "; did you mean 'toshiba-t1000'?" + list},
      // Every name begins four edits away, beyond the third of eight characters.
      {"ibm-5170", list},
      {"apple-ii", list},
  };
  for (const auto& c : cases) {
    const ProgramRun result = run({"--machine", c.name});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("orvandelmuir: no shipped machine is named '") + c.name +
                              "'" + c.message);
  }
  std::ofstream(path("mypc")) << testing::read_file((machines_folder() / "ibm-pc-at.ini").string());
  const ProgramRun in_folder =
      testing::run_program({"-m", "mypc"}, {}, folder_.string(), folder_.string());
  EXPECT_EQ(in_folder.status, 2);
  EXPECT_EQ(in_folder.err,
            "orvandelmuir: no shipped machine is named 'mypc'; for the file in this folder, write "
            "'./mypc'\n");
  // A name ending .json, as one ending .ini, is a file, not a shipped name.
  std::ofstream(path("mypc.json")) << run({"--describe", "--format=json", "-m", "ibm-pc-at"}).out;
  const ProgramRun json =
      testing::run_program({"-m", "mypc.json"}, {}, folder_.string(), folder_.string());
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out, run({"-m", "ibm-pc-at"}).out);
}

// --color takes GNU ls's words, shortened while they stay unambiguous; alone it is always.
TEST_F(CommandLine, ColorWordsAsGnuLsTakesThem) {
  const struct {
    std::vector<std::string> arguments;
    bool escapes;
  } cases[] = {
      {{"--color"}, true},         {{"--colour=yes"}, true}, {{"--color=f"}, true},
      {{"--color=n"}, false},      {{"--col=none"}, false},  {{"--color=tty"}, false},
      {{"--color=if-tty"}, false}, {{"--color=al"}, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"-m", "worked-example"});
    const ProgramRun result = run(arguments, {"TERM=xterm", "NO_COLOR="});
    EXPECT_EQ(result.status, 0) << c.arguments.front() << ": " << result.err;
    EXPECT_EQ(result.out.find('\x1b') != std::string::npos, c.escapes) << c.arguments.front();
  }
}

// FORCE_COLOR (any value) and CLICOLOR_FORCE (any but 0) colour the report as
// --color=always does, here into a pipe; NO_COLOR wins over both, and --color over all.
TEST_F(CommandLine, ColourForcedByItsVariablesUnlessNoColorOrTheOption) {
  const std::vector<std::string> profile = {"-m", "worked-example"};
  std::vector<std::string> always = profile;
  always.push_back("--color=always");
  const std::string coloured = run(always, {"TERM=xterm"}).out;
  const std::string plain = run(profile, {"TERM=xterm"}).out;
  ASSERT_NE(coloured, plain);
  const struct {
    std::vector<std::string> variables;
    const char* option;  // nullptr: none
    bool forced;
  } cases[] = {
      {{"FORCE_COLOR=1"}, nullptr, true},
      {{"FORCE_COLOR=0"}, nullptr, true},
      {{"FORCE_COLOR="}, nullptr, false},
      {{"CLICOLOR_FORCE=1"}, nullptr, true},
      {{"CLICOLOR_FORCE=0"}, nullptr, false},
      {{"FORCE_COLOR=1", "NO_COLOR=1"}, nullptr, false},
      {{"CLICOLOR_FORCE=1", "NO_COLOR=1"}, nullptr, false},
      {{"FORCE_COLOR=1"}, "--color=auto", false},
      {{"FORCE_COLOR=1"}, "--color=never", false},
      {{"NO_COLOR=1"}, "--color=always", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variables.front() + (c.variables.size() > 1 ? " " + c.variables[1] : "") +
                 (c.option != nullptr ? std::string(" ") + c.option : ""));
    std::vector<std::string> arguments = profile;
    if (c.option != nullptr) arguments.push_back(c.option);
    std::vector<std::string> variables = c.variables;
    variables.push_back("TERM=xterm");
    const ProgramRun result = run(arguments, variables);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.forced ? coloured : plain);
  }
}

// --describe writes the monitor given, by its option over its variable, as the profile's.
TEST_F(CommandLine, DescribeWritesTheMonitorGiven) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> variables;
    const char* monitor_line;
  } cases[] = {
      {{}, {}, "monitor = colour\n"},
      {{"--monitor=amber"}, {}, "monitor = amber\n"},
      {{"--phos", "white"}, {"ORVANDELMUIR_MONITOR=green"}, "monitor = white\n"},
      {{}, {"ORVANDELMUIR_PHOSPHOR=lcd"}, "monitor = lcd\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"-m", "ibm-pc-at", "--describe"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun result = run(arguments, c.variables);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(c.monitor_line), std::string::npos) << result.out;
  }
}

// Each fault names the option as it was typed.
TEST_F(CommandLine, BadInvocationsAreOneLineAndTheHint) {
  struct Case {
    std::vector<std::string> arguments;
    std::string fault;
  };
  const std::string colours = "(always, yes, force, never, no, none, auto, tty or if-tty)";
  const std::string monitors = "(colour, green, amber, white or lcd)";
  const Case cases[] = {
      {{"-x"}, "unknown option '-x'"},
      {{"-mX", "-x"}, "unknown option '-x'"},
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--p=amber"}, "option '--p' is ambiguous (--png, --phosphor)"},
      {{"--bad\x1b[2J"}, "unknown option '--bad\\x1B[2J'"},
      {{"--machine"}, "option '--machine' needs a value"},
      {{"-m"}, "option '-m' needs a value"},
      {{"--machine="}, "option '--machine' needs a value"},
      {{"-m", ""}, "option '-m' needs a value"},
      {{"--mach", ""}, "option '--mach' needs a value"},
      {{"--screen"}, "option '--screen' needs a value"},
      {{"--color=purple"}, "invalid value 'purple' for '--color' " + colours},
      {{"--colour=Always"}, "invalid value 'Always' for '--colour' " + colours},
      {{"--col=a"}, "ambiguous value 'a' for '--col' (always or auto)"},
      {{"--monitor=blue"}, "invalid value 'blue' for '--monitor' " + monitors},
      {{"--phos=blue"}, "invalid value 'blue' for '--phos' " + monitors},
      {{"--format=xml"}, "invalid value 'xml' for '--format' (text or json)"},
      {{"--help=me"}, "option '--help' takes no value"},
      {{"--inline=yes"}, "option '--inline' takes no value"},
      {{"report"}, "unexpected argument 'report'"},
      {{"--color", "never"}, "unexpected argument 'never'"},
      {{"-m", "ibm-pc-at", "extra"}, "unexpected argument 'extra'"},
      {{"extra", "--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--", "-m"}, "unexpected argument '-m'"},
      {{"/?"}, "unexpected argument '/?'"},  // a Windows program's help only
      {{"--describe", "--monitor=blue"}, "invalid value 'blue' for '--monitor' " + monitors},
      {{"--describe", "--list-machines"},
       "options '--describe' and '--list-machines' cannot be used together"},
      {{"--describe", "--png", "x.png", "--screen", "x.bin"},
       "options '--describe' and '--png' cannot be used together"},
      {{"--desc", "--png=x.png"}, "options '--desc' and '--png' cannot be used together"},
      {{"--inline", "--describe"}, "options '--describe' and '--inline' cannot be used together"},
      {{"--list-machines", "--phosphor=amber"},
       "options '--list-machines' and '--phosphor' cannot be used together"},
      {{"--list-machines", "-m", "ibm-pc-at"},
       "options '--list-machines' and '-m' cannot be used together"},
      {{"--format=json", "--inline"}, "options '--format' and '--inline' cannot be used together"},
      {{"--format=json", "-s", "-"},
       "'-s': the screen image and the report as JSON cannot both go to standard output"},
  };
  for (const Case& c : cases) {
    const ProgramRun result = run(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "") << "something was painted";
    EXPECT_EQ(result.err, "orvandelmuir: " + c.fault + "\nTry 'orvandelmuir --help'.\n");
  }
}

}  // namespace
}  // namespace orv
