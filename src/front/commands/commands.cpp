#include "front/commands/commands.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "escaping/printable.h"
#include "front/cli/value_words.h"
#include "front/commands/json_output.h"
#include "front/commands/machine_library.h"
#include "front/commands/nearest_names.h"
#include "front/commands/profile_file.h"
#include "front/commands/system.h"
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
std::string unknown_machine_fault(const std::string& name) {
  const std::string fault = "no shipped machine is named " + quoted(name);
  if (is_regular_file(name)) {
    return fault + "; for the file in this folder, write " + quoted("./" + name);
  }
  std::vector<std::string> names;
  for (const ShippedMachine& machine : shipped_machines()) names.push_back(machine.name);
  if (names.empty()) return fault + ": no shipped machines are installed " + looked_in();
  const std::vector<std::string> nearest = nearest_names(name, names);
  std::string suggestion;
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    if (i > 0) suggestion += i + 1 == nearest.size() ? " or " : ", ";
    suggestion += quoted(nearest[i]);
  }
  if (!suggestion.empty()) suggestion = "; did you mean " + suggestion + "?";
  return fault + suggestion + " ('orvandelmuir --list-machines' lists them all)";
}

// The profile's path: standard input, the file named, or the shipped profile of the name.
std::optional<std::string> profile_path(const std::string& machine) {
  if (machine == STANDARD_STREAM_PATH || !is_machine_name(machine)) return machine;
  std::optional<std::string> path = find_shipped_machine(machine);
  if (!path) std::fprintf(stderr, "orvandelmuir: %s\n", unknown_machine_fault(machine).c_str());
  return path;
}

// The names, and after the longest two columns on, the descriptions.
std::string listing_text(const std::vector<ShippedMachine>& machines) {
  std::size_t name_width = 0;
  for (const ShippedMachine& machine : machines) {
    name_width = std::max(name_width, printable(machine.name).size() + 2);
  }
  std::string listing;
  for (const ShippedMachine& machine : machines) {
    const std::string name = printable(machine.name);
    listing +=
        name + std::string(name_width - name.size(), ' ') + printable(machine.description) + "\n";
  }
  return listing;
}

// The machine of a profile.
std::optional<ChosenMachine> choose_profile(const std::string& machine) {
  const std::optional<std::string> path = profile_path(machine);
  if (!path) return std::nullopt;
  const std::optional<Machine> loaded = load_machine_or_report(*path);
  if (!loaded) return std::nullopt;
  if (*path == STANDARD_STREAM_PATH) {
    return ChosenMachine{*loaded, "a profile read from standard input", ""};
  }
  return ChosenMachine{*loaded, "the profile " + printable(*path), *path};
}

}  // namespace

std::optional<ChosenMachine> choose_machine(const cli::Options& options) {
  if (options.machine.empty()) return ChosenMachine{host_machine(), HOST_ORIGIN, ""};
  return choose_profile(options.machine);
}

int describe_machine(const cli::Options& options) {
  std::optional<ChosenMachine> chosen = choose_machine(options);
  if (!chosen) return 2;
  // The monitor asked for is the profile's, as the report would show the machine on it.
  if (options.monitor) chosen->machine.monitor = *options.monitor;
  const std::string fault = standard_output_fault(RunInputs{chosen->profile_path, ""});
  if (!fault.empty()) {
    std::fprintf(stderr, "orvandelmuir: cannot write the profile: %s\n", fault.c_str());
    return 1;
  }
  if (options.format == cli::Format::json) {
    const std::string json = machine_json(chosen->machine, facts_of(chosen->machine));
    return print_whole("the profile", json) ? 0 : 1;
  }
  const std::vector<std::string> header = {
      "Described by " + program_name_and_version() + " from " + chosen->origin + ".",
      "orvandelmuir --machine FILE reports this machine.",
  };
  return print_whole("the profile", profile::profile_text(chosen->machine, header)) ? 0 : 1;
}

int list_machines(const cli::Options& options) {
  const std::vector<ShippedMachine> machines = shipped_machines();
  if (machines.empty()) {
    std::fprintf(stderr, "orvandelmuir: no shipped machines are installed %s\n",
                 looked_in().c_str());
    return 1;
  }
  const std::string listing =
      options.format == cli::Format::json ? machines_json(machines) : listing_text(machines);
  return print_whole("the list of machines", listing) ? 0 : 1;
}

int bad_invocation(const std::string& fault) {
  std::fprintf(stderr, "orvandelmuir: %s\nTry 'orvandelmuir --help'.\n", fault.c_str());
  return 2;
}

int print_usage() {
  return print_whole("the help", cli::usage_text(HOST_SYSTEM, MANUALS)) ? 0 : 1;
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
  return print_whole("the version", version) ? 0 : 1;
}

}  // namespace orv::commands
