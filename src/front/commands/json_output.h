#pragma once

#include <string>
#include <vector>

#include "front/commands/machine_library.h"
#include "machine/machine.h"

// What --describe and --list-machines print with --format=json.
namespace orv::commands {

// The machine's profile as one object of its keys, in the profile's order, and their
// values: the numbers (decimal or 0x in the profile) as JSON numbers, every other value
// (a word, the DOS version, the date) as a string. A date the profile leaves out (a clock
// outside the years DOS keeps) is left out here too.
std::string profile_json(const Machine& machine);

// The shipped machines as an array of objects, each with its "name" and "description".
std::string machines_json(const std::vector<ShippedMachine>& machines);

}  // namespace orv::commands
