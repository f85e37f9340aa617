#pragma once

#include <string>

#include "front/cli/options.h"
#include "machine/machine.h"
#include "message/fault.h"

// What the program does besides painting the report: choose the machine, describe it,
// list the shipped machines, print the help and the version.
namespace orv::commands {

struct ChosenMachine {
  Machine machine;
  std::string origin;        // where its facts came from, for a profile's comment
  std::string profile_path;  // the profile read, empty for the host
};

// The machine the options name (a profile's file, a shipped name, or the host), or why it
// cannot be used.
OrFault<ChosenMachine> choose_machine(const cli::Options& options);

// The fault's one line on standard error: every fault of a run is printed here, by the
// command that owns the run.
void print_fault(const Fault& fault);

// The commands other than the report; each returns the exit status.
int describe_machine(const cli::Options& options);
int list_machines(const cli::Options& options);
int print_usage();
int print_version();

// The fault of a bad invocation on standard error, its line and the hint; returns 2.
int bad_invocation(const Fault& fault);

}  // namespace orv::commands
