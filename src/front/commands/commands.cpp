#include "front/commands/commands.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "front/cli/value_words.h"
#include "front/commands/json_output.h"
#include "front/commands/machine_library.h"
#include "front/commands/nearest_names.h"
#include "front/commands/profile_file.h"
#include "front/commands/system.h"
#include "message/printable.h"
#include "profile/writer.h"
#include "program_facts.h"

namespace orv::commands {

namespace {

std::string program_name_and_version() {
  return std::string("orvandelmuir ") + PROGRAM_VERSION;
}

std::string quoted(std::string_view text) {
  return "'" + printable(text) + "'";
}

// Where the shipped machines were looked for, for a message that found none.
std::string looked_in() {
  std::vector<std::string> folders;
  for (const std::string& folder : machine_library_folders()) folders.push_back(printable(folder));
  if (folders.empty()) return "(the program cannot tell its own folder)";
  const std::vector<std::string_view> names(folders.begin(), folders.end());
  return "in " + cli::word_list(names);
}

// Why a name is no shipped machine, with what was most likely meant: the file of that name
// in the current folder, or the nearest shipped names.
Fault unknown_machine_fault(const std::string& name) {
  const std::string unknown = "no shipped machine is named " + quoted(name);
  if (is_regular_file(name)) {
    return because(unknown + "; for the file in this folder, write " + quoted("./" + name));
  }
  const ShippedMachines shipped = shipped_machines();
  std::vector<std::string> names;
  for (const ShippedMachine& machine : shipped.machines) names.emplace_back(machine.name);
  if (names.empty()) return because(unknown + ": no shipped machines are installed " + looked_in());
  const std::vector<std::string> nearest = nearest_names(name, names);
  std::string suggestion;
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    if (i > 0) suggestion += i + 1 == nearest.size() ? " or " : ", ";
    suggestion += quoted(nearest[i]);
  }
  if (!suggestion.empty()) suggestion = "; did you mean " + suggestion + "?";
  return because(unknown + suggestion + " ('orvandelmuir --list-machines' lists them all)");
}

// The profile's path: standard input, the file named, or the shipped profile of the name.
OrFault<std::string> profile_path(const std::string& machine) {
  if (machine == STANDARD_STREAM_PATH || !is_machine_name(machine)) return machine;
  std::optional<std::string> path = find_shipped_machine(machine);
  if (!path) return unknown_machine_fault(machine);
  return *path;
}

// Prints the output (what a message calls it: "the help") whole on standard output: 0, or
// 1 after its fault.
int print_output(const char* output, std::string_view text) {
  const std::optional<Fault> fault = print_whole(text);
  if (fault) print_fault(failed(std::string("cannot write ") + output, "", *fault));
  return fault ? 1 : 0;
}

// The names, and after the longest two columns on, the descriptions. The names are shown
// into one text first, so that the listing takes a few allocations, not some for each line.
std::string listing_text(const std::vector<ShippedMachine>& machines) {
  std::size_t name_bytes = 0;
  for (const ShippedMachine& machine : machines) name_bytes += machine.name.size();
  std::string names;
  names.reserve(name_bytes);
  std::vector<std::size_t> name_ends;
  name_ends.reserve(machines.size());
  std::size_t name_width = 0;
  std::size_t descriptions = 0;
  for (const ShippedMachine& machine : machines) {
    const std::size_t start = names.size();
    append_printable(names, machine.name);
    name_ends.push_back(names.size());
    name_width = std::max(name_width, names.size() - start + 2);
    descriptions += machine.description.size();
  }
  std::string listing;
  listing.reserve(machines.size() * (name_width + 1) + descriptions);
  std::size_t start = 0;
  for (std::size_t i = 0; i < machines.size(); ++i) {
    const std::size_t length = name_ends[i] - start;
    listing.append(names, start, length).append(name_width - length, ' ');
    append_printable(listing, machines[i].description);
    listing += '\n';
    start = name_ends[i];
  }
  return listing;
}

// The machine of a profile.
OrFault<ChosenMachine> choose_profile(const std::string& machine) {
  const OrFault<std::string> path = profile_path(machine);
  if (!path) return path.fault();
  const OrFault<Machine> loaded = load_machine(*path);
  if (!loaded) return loaded.fault();
  if (*path == STANDARD_STREAM_PATH) {
    return ChosenMachine{*loaded, "a profile read from standard input", ""};
  }
  return ChosenMachine{*loaded, "the profile " + printable(*path), *path};
}

}  // namespace

// Printed as they are on both systems: on Windows standard error is in binary mode, so
// the line ends as on Linux.
void print_fault(const Fault& fault) {
  std::fprintf(stderr, "%s\n", fault_line(fault).c_str());
}

OrFault<ChosenMachine> choose_machine(const cli::Options& options) {
  if (options.machine.empty()) return ChosenMachine{host_machine(), HOST_ORIGIN, ""};
  return choose_profile(options.machine);
}

int describe_machine(const cli::Options& options) {
  OrFault<ChosenMachine> chosen = choose_machine(options);
  if (!chosen) {
    print_fault(chosen.fault());
    return 2;
  }
  // The monitor asked for is the profile's, as the report would show the machine on it.
  if (options.monitor) chosen->machine.monitor = *options.monitor;
  if (const auto fault = standard_output_fault(RunInputs{chosen->profile_path, ""})) {
    print_fault(failed("cannot write the profile", "", *fault));
    return 1;
  }
  const std::vector<std::string> header = {
      "Described by " + program_name_and_version() + " from " + chosen->origin + ".",
      "orvandelmuir --machine FILE reports this machine.",
  };
  return print_output("the profile", options.format == cli::Format::json
                                         ? machine_json(chosen->machine, facts_of(chosen->machine))
                                         : profile::profile_text(chosen->machine, header));
}

int list_machines(const cli::Options& options) {
  const ShippedMachines shipped = shipped_machines();
  const std::vector<ShippedMachine>& machines = shipped.machines;
  if (machines.empty()) {
    print_fault(because("no shipped machines are installed " + looked_in()));
    return 1;
  }
  return print_output("the list of machines", options.format == cli::Format::json
                                                  ? machines_json(machines)
                                                  : listing_text(machines));
}

int bad_invocation(const Fault& fault) {
  print_fault(fault);
  std::fputs("Try 'orvandelmuir --help'.\n", stderr);
  return 2;
}

int print_usage() {
  return print_output("the help", cli::usage_text(HOST_SYSTEM, MANUALS));
}

int print_version() {
  const std::string licence =
      std::string("License MIT: the MIT licence, in ") + LICENCE_FILE + ".\n";
  const std::string version = program_name_and_version() +
                              "\n"
                              "Copyright (C) 2026 The Orvandelmuir developers.\n" +
                              licence +
                              "This is free software: you are free to change and redistribute it.\n"
                              "There is NO WARRANTY, to the extent permitted by law.\n";
  return print_output("the version", version);
}

}  // namespace orv::commands
