#include "front/commands/commands.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "escaping/printable.h"
#include "front/commands/machine_library.h"
#include "front/commands/profile_file.h"
#include "front/commands/system.h"
#include "profile/writer.h"
#include "program_facts.h"

namespace orv::commands {

namespace {

std::string program_name_and_version() {
  return std::string("orvandelmuir ") + PROGRAM_VERSION;
}

std::string known_names() {
  std::string names;
  for (const ShippedMachine& machine : shipped_machines()) {
    names += (names.empty() ? "" : ", ") + machine.name;
  }
  return names.empty() ? "none are installed" : "known names: " + names;
}

// The profile's path: the file named, or the shipped profile of the name.
std::optional<std::string> profile_path(const std::string& machine) {
  if (!is_machine_name(machine)) return machine;
  std::optional<std::string> path = find_shipped_machine(machine);
  if (!path) {
    std::fprintf(stderr, "orvandelmuir: no shipped machine is named '%s' (%s)\n",
                 printable(machine).c_str(), known_names().c_str());
  }
  return path;
}

}  // namespace

std::optional<ChosenMachine> choose_machine(const cli::Options& options) {
  if (options.machine.empty()) {
    return ChosenMachine{host_machine(), HOST_ORIGIN, ""};
  }
  const std::optional<std::string> path = profile_path(options.machine);
  if (!path) return std::nullopt;
  const std::optional<Machine> machine = load_machine_or_report(*path);
  if (!machine) return std::nullopt;
  return ChosenMachine{*machine, "the profile " + printable(*path), *path};
}

int describe_machine(const cli::Options& options) {
  const std::optional<ChosenMachine> chosen = choose_machine(options);
  if (!chosen) return 2;
  const std::string fault = standard_output_fault(RunInputs{chosen->profile_path, ""});
  if (!fault.empty()) {
    std::fprintf(stderr, "orvandelmuir: cannot write the profile: %s\n", fault.c_str());
    return 1;
  }
  const std::vector<std::string> header = {
      "Described by " + program_name_and_version() + " from " + chosen->origin + ".",
      "orvandelmuir --machine FILE reports this machine.",
  };
  return print_whole("the profile", profile::profile_text(chosen->machine, header)) ? 0 : 1;
}

int list_machines() {
  const std::vector<ShippedMachine> machines = shipped_machines();
  // The descriptions line up two columns after the longest name.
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
  if (listing.empty()) {
    std::fprintf(stderr, "orvandelmuir: no shipped machines are installed\n");
    return 1;
  }
  return print_whole("the list of machines", listing) ? 0 : 1;
}

int print_usage() {
  return print_whole("the help", cli::usage_text()) ? 0 : 1;
}

int print_version() {
  return print_whole("the version", program_name_and_version() + "\n") ? 0 : 1;
}

}  // namespace orv::commands
