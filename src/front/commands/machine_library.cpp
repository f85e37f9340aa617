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

// Where a machine's name and description lie in the text while it grows: the description
// follows the name.
struct TextPlace {
  std::size_t name_at;
  std::size_t name_length;
  std::size_t description_length;
};

// Room for the shipped profiles as they are, about 30 of some 60 bytes of text each, so that
// their reading takes one allocation for each list; more only grows the lists.
constexpr std::size_t USUAL_MACHINES = 32;
constexpr std::size_t USUAL_TEXT = USUAL_MACHINES * 64;

// The machines of the folder, sorted by name; nothing where the folder cannot be read.
std::optional<ShippedMachines> machines_in(const std::string& folder) {
  ShippedMachines shipped;
  std::vector<char>& text = shipped.text;
  std::vector<TextPlace> places;
  places.reserve(USUAL_MACHINES);
  text.reserve(USUAL_TEXT);
  const bool read = for_each_file_start(
      folder, PROFILE_SUFFIX, [&](std::string_view file, std::string_view start) {
        if (file.size() == PROFILE_SUFFIX.size()) return;
        const std::string_view name = file.substr(0, file.size() - PROFILE_SUFFIX.size());
        const std::string_view description = first_comment_line(start);
        places.push_back(TextPlace{text.size(), name.size(), description.size()});
        text.insert(text.end(), name.begin(), name.end());
        text.insert(text.end(), description.begin(), description.end());
      });
  if (!read) return std::nullopt;
  shipped.machines.reserve(places.size());
  for (const TextPlace& place : places) {
    const char* const name = text.data() + place.name_at;
    shipped.machines.push_back(
        ShippedMachine{std::string_view(name, place.name_length),
                       std::string_view(name + place.name_length, place.description_length)});
  }
  std::sort(shipped.machines.begin(), shipped.machines.end(),
            [](const ShippedMachine& a, const ShippedMachine& b) { return a.name < b.name; });
  return shipped;
}

// The folder of the profiles as a program in that folder finds them: the relative path
// the build recorded, each leading ".." taken off the folder, so that messages name the
// folder as it is.
std::string installed_machines_beside(std::string_view folder) {
  std::string_view relative = INSTALLED_MACHINES_FROM_PROGRAM;
  while (relative.starts_with("../")) {
    folder = folder.substr(0, folder.find_last_of(PATH_SEPARATORS));
    relative.remove_prefix(3);
  }
  std::string path;
  path.reserve(folder.size() + 1 + relative.size());
  path.append(folder).append(1, '/').append(relative);
  return path;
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

// The profiles are in the first of the folders that exists, which is asked for only where
// it cannot be read: read, it is one.
ShippedMachines shipped_machines() {
  for (const std::string& folder : machine_library_folders()) {
    std::optional<ShippedMachines> machines = machines_in(folder);
    if (machines) return std::move(*machines);
    if (is_folder(folder)) break;
  }
  return ShippedMachines{};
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
