#pragma once

#include <string>
#include <vector>

#include "front/commands/machine_library.h"
#include "machine/machine.h"
#include "platform/simulated/simulated_pc.h"
#include "report/report_facts.h"

// What the program prints with --format=json, each one JSON document: the machine
// (--describe), the report, the list of shipped machines.
namespace orv::commands {

// What the report makes of the machine, read on the simulated PC, which is left with the
// machine installed and its display set up and given back as the report leaves it.
ReportFacts facts_of(const Machine& machine);

// The machine: the layout's version, the program's name and version, the profile's keys
// (profile/json_form.h), which --machine reads back, and the facts as numbers, booleans,
// the report's words and null where the report says "Not Applicable".
std::string machine_json(const Machine& machine, const ReportFacts& facts);

// The report: the machine's document and the screen's 25 lines as text, each without its
// trailing blanks.
std::string report_json(const Machine& machine, const ReportFacts& facts,
                        const simulated::Screen& screen);

// The shipped machines as an array of objects, each with its "name" and "description".
std::string machines_json(const std::vector<ShippedMachine>& machines);

}  // namespace orv::commands
