#include "linux/machine_library.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "linux/host/files.h"
#include "program_facts.h"

namespace orv::linux_program {

namespace {

constexpr std::string_view PROFILE_SUFFIX = ".ini";

// The path with every link resolved, or "" when it does not exist.
std::string resolved(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return "";
  std::string result(real);
  std::free(real);
  return result;
}

std::string program_folder() {
  const std::string program = resolved("/proc/self/exe");
  const std::size_t slash = program.rfind('/');
  return slash == std::string::npos ? "" : program.substr(0, slash);
}

bool is_regular_file(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Read with the host's small-file reader: no stream library is linked for it.
std::string first_comment_line(const std::string& path) {
  const std::optional<linux_host::FileText> start =
      linux_host::read_file_text(linux_host::HostPath("/", path));
  if (!start) return "";
  std::string_view line = start->view();
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return "";
  const std::size_t text = line.find_first_not_of(" \t", hash + 1);
  return text == std::string_view::npos ? "" : std::string(line.substr(text));
}

// ".ini" in any case: DOS writes its file names in capitals (MYPC.INI).
bool has_profile_suffix(std::string_view value) {
  if (value.size() < PROFILE_SUFFIX.size()) return false;
  const std::string_view tail = value.substr(value.size() - PROFILE_SUFFIX.size());
  return std::equal(tail.begin(), tail.end(), PROFILE_SUFFIX.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

std::vector<ShippedMachine> machines_in(const std::string& folder) {
  std::vector<ShippedMachine> machines;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return machines;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view file = entry->d_name;
    const std::string path = folder + "/" + std::string(file);
    if (file.size() <= PROFILE_SUFFIX.size() || !file.ends_with(PROFILE_SUFFIX) ||
        !is_regular_file(path)) {
      continue;
    }
    machines.push_back(ShippedMachine{std::string(file.substr(0, file.size() - 4)), path,
                                      first_comment_line(path)});
  }
  closedir(directory);
  std::sort(machines.begin(), machines.end(),
            [](const ShippedMachine& a, const ShippedMachine& b) { return a.name < b.name; });
  return machines;
}

// A program in its build tree reads the source tree's profiles; any other (installed,
// packaged, its prefix moved) reads the folder under its own prefix. The build tree is
// known by the program's folder alone, compared as text with the resolved folder the build
// recorded, so a program elsewhere never looks into a folder of the machine it was built on.
std::string machines_folder() {
  const std::string folder = program_folder();
  if (folder.empty()) return "";
  if (folder == BUILD_TREE_DIR) return SOURCE_TREE_MACHINES_DIR;
  return folder + "/" + INSTALLED_MACHINES_FROM_PROGRAM;
}

}  // namespace

bool is_machine_name(std::string_view value) {
  return value.find('/') == std::string_view::npos && !has_profile_suffix(value);
}

std::vector<ShippedMachine> shipped_machines() {
  const std::string folder = machines_folder();
  return folder.empty() ? std::vector<ShippedMachine>{} : machines_in(folder);
}

std::optional<std::string> find_shipped_machine(std::string_view name) {
  const std::string folder = machines_folder();
  if (folder.empty() || name.empty() || !is_machine_name(name)) return std::nullopt;
  const std::string path = folder + "/" + std::string(name) + std::string(PROFILE_SUFFIX);
  if (!is_regular_file(path)) return std::nullopt;
  return path;
}

}  // namespace orv::linux_program
