#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "front/cli/options.h"
#include "machine/machine.h"

// What the program does besides painting the report: choose the machine, describe it,
// list the shipped machines, print the help and the version.
namespace orv::commands {

struct ChosenMachine {
  Machine machine;
  std::string origin;        // where its facts came from, for a profile's comment
  std::string profile_path;  // the profile read, empty for the host
};

// The machine the options name (a profile's file, a shipped name, or the host), or nothing
// after one line on standard error said why it cannot be used.
std::optional<ChosenMachine> choose_machine(const cli::Options& options);

// The commands other than the report; each returns the exit status.
int describe_machine(const cli::Options& options);
int list_machines(const cli::Options& options);
int print_usage();
int print_version();

// The fault of a bad invocation on standard error, one line and the hint; returns 2.
int bad_invocation(const std::string& fault);

}  // namespace orv::commands
