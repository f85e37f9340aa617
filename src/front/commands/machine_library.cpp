#include "front/commands/machine_library.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "front/commands/system.h"
#include "program_facts.h"

namespace orv::commands {

namespace {

constexpr std::string_view PROFILE_SUFFIX = ".ini";

std::string_view first_comment_line(std::string_view start) {
  std::string_view line = start.substr(0, start.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return "";
  const std::size_t text = line.find_first_not_of(" \t", hash + 1);
  return text == std::string_view::npos ? "" : line.substr(text);
}

bool ends_with_in_any_case(std::string_view value, std::string_view suffix) {
  if (value.size() < suffix.size()) return false;
  const std::string_view tail = value.substr(value.size() - suffix.size());
  return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// ".ini" in any case, as DOS writes its file names in capitals (MYPC.INI), or ".json", the
// form --describe --format=json writes.
bool has_profile_suffix(std::string_view value) {
  return ends_with_in_any_case(value, PROFILE_SUFFIX) || ends_with_in_any_case(value, ".json");
}

// Sorted through pointers, so that the sort moves no text; each machine is moved once.
std::vector<ShippedMachine> by_name(std::vector<ShippedMachine> machines) {
  std::vector<ShippedMachine*> order;
  order.reserve(machines.size());
  for (ShippedMachine& machine : machines) order.push_back(&machine);
  std::sort(order.begin(), order.end(),
            [](const ShippedMachine* a, const ShippedMachine* b) { return a->name < b->name; });
  std::vector<ShippedMachine> sorted;
  sorted.reserve(machines.size());
  for (ShippedMachine* machine : order) sorted.push_back(std::move(*machine));
  return sorted;
}

std::vector<ShippedMachine> machines_in(const std::string& folder) {
  std::vector<ShippedMachine> machines;
  for_each_file_start(folder, PROFILE_SUFFIX, [&](std::string_view file, std::string_view start) {
    if (file.size() == PROFILE_SUFFIX.size()) return;
    machines.push_back(
        ShippedMachine{std::string(file.substr(0, file.size() - PROFILE_SUFFIX.size())),
                       std::string(first_comment_line(start))});
  });
  return by_name(std::move(machines));
}

// The folder of the profiles as a program in that folder finds them: the relative path
// the build recorded, each leading ".." taken off the folder, so that messages name the
// folder as it is.
std::string installed_machines_beside(std::string folder) {
  std::string_view relative = INSTALLED_MACHINES_FROM_PROGRAM;
  while (relative.starts_with("../")) {
    folder.resize(std::min(folder.size(), folder.find_last_of(PATH_SEPARATORS)));
    relative.remove_prefix(3);
  }
  return folder + "/" + std::string(relative);
}

// The first of the folders that holds the shipped profiles, "" when none does.
std::string first_existing(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (is_folder(folder)) return folder;
  }
  return "";
}

}  // namespace

// A program in its build tree reads the source tree's profiles. Any other (installed,
// packaged, its prefix moved, or copied out of it) reads the folder under its own prefix,
// else those under the system's prefixes. The build tree is known by the program's folder
// alone, compared as text with the resolved folder the build recorded, so a program
// elsewhere never looks into a folder of the machine it was built on.
std::vector<std::string> machine_library_folders() {
  const std::string folder = program_folder();
  if (!folder.empty() && folder == BUILD_TREE_DIR) return {SOURCE_TREE_MACHINES_DIR};
  std::vector<std::string> folders;
  if (!folder.empty()) folders.push_back(installed_machines_beside(folder));
  for (const std::string& system : system_program_folders()) {
    folders.push_back(installed_machines_beside(system));
  }
  return folders;
}

bool is_machine_name(std::string_view value) {
  return value.find_first_of(PATH_SEPARATORS) == std::string_view::npos &&
         !has_profile_suffix(value);
}

std::vector<ShippedMachine> shipped_machines() {
  const std::string folder = first_existing(machine_library_folders());
  return folder.empty() ? std::vector<ShippedMachine>{} : machines_in(folder);
}

// The profile is looked for before its folder, which is asked for only where the profile
// is not there: a name found costs one look.
std::optional<std::string> find_shipped_machine(std::string_view name) {
  if (name.empty() || !is_machine_name(name)) return std::nullopt;
  for (const std::string& folder : machine_library_folders()) {
    const std::string path = folder + "/" + std::string(name) + std::string(PROFILE_SUFFIX);
    if (is_regular_file(path)) return path;
    if (is_folder(folder)) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace orv::commands
