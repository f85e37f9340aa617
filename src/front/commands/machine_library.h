#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shipped profiles of historic machines: installed under the program's prefix
// (share/orvandelmuir/machines beside bin/ on Linux, machines\\ beside the program on
// Windows) or, for a program copied out of its prefix, under the system's (/usr/local, then
// /usr); only for a program run from its build tree, the source tree's machines/ folder.
namespace orv::commands {

// Views of the text of the ShippedMachines that holds them.
struct ShippedMachine {
  std::string_view name;         // the file's name without ".ini"
  std::string_view description;  // the first line of the profile's leading comment
};

// The shipped profiles, sorted by name, their names and descriptions held in one text, so
// that reading them takes a few allocations, not two for each. They move with their text and
// are never copied: a copy would view the text of the one it was copied from.
struct ShippedMachines {
  ShippedMachines() = default;
  ShippedMachines(ShippedMachines&&) = default;
  ShippedMachines& operator=(ShippedMachines&&) = default;

  std::vector<char> text;
  std::vector<ShippedMachine> machines;
};

// A value without a path separator and without ".ini" (in any case) is the name of a
// shipped profile.
bool is_machine_name(std::string_view value);

// The folders the shipped profiles are looked for in, in order: the first that exists is
// the one they are in.
std::vector<std::string> machine_library_folders();

// Every shipped profile.
ShippedMachines shipped_machines();

// The path of the shipped profile of that name, if there is one.
std::optional<std::string> find_shipped_machine(std::string_view name);

}  // namespace orv::commands
