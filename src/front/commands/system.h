#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "front/cli/options.h"
#include "machine/machine.h"

// What the commands ask of the operating system. Each front end answers with calls of its
// own system (linux/system.cpp, windows/system.cpp); the commands hold the decisions.
namespace orv::commands {

// The bytes of a regular file, or why there are none.
struct FileBytes {
  std::optional<std::string> bytes;
  std::string fault;  // "no such file", "cannot be read: CAUSE", "is a directory, not a
                      // profile", "is not a regular file"
};

// The file at path read up to limit + 1 bytes (so that a larger file shows as such); only
// a regular file is read, and opening it never waits.
FileBytes read_regular_file(const std::string& path, std::size_t limit);

// The first bytes of a small regular file (up to 256), "" where there is none.
std::string start_of_file(const std::string& path);

// The folder the running program's file is in, "" when it cannot be told.
std::string program_folder();

// The names of the regular files in a folder, in no order.
std::vector<std::string> regular_files_in(const std::string& folder);

bool is_regular_file(const std::string& path);

// The characters that separate a path's folders: "/" on Linux; "/", "\\" and ":" (after a
// drive letter) on Windows.
extern const char* const PATH_SEPARATORS;

// The host presented as the PC it would be, and how a profile's comment names it.
Machine host_machine(const cli::Options& options);
extern const char* const HOST_ORIGIN;

// Writes the output whole to standard output; false after one line on standard error said
// why it could not.
bool print_whole(std::string_view output, std::string_view text);

}  // namespace orv::commands
