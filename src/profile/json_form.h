#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

#include "machine/machine.h"
#include "profile/parser.h"

// A machine as JSON: one object whose members are the profile's keys, in the profile's
// order, beside what the program says of itself and of the report. The numbers are JSON
// numbers, protected_mode true or false, and every other value the string a key line
// holds ("ega", "3.30", "1987-03-14"). The reader takes such an object by the profile's
// rules.
namespace orv::profile {

// Objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

// The version of the document's layout, its member "format". A layout whose readers would
// take it otherwise has the next number.
inline constexpr unsigned JSON_FORMAT = 1;

// The members a document holds beside the profile's keys: the layout's version, the
// program's name and version, and what the report makes of the machine (the facts, and
// the screen's lines). The reader checks "format" and leaves the others alone: they are
// said of the machine, not part of its description.
inline constexpr const char* JSON_FORMAT_MEMBER = "format";
inline constexpr const char* JSON_DERIVED_MEMBERS[] = {"program", "version", "facts", "screen"};

// Adds the machine's keys to the object: a date outside the years DOS keeps (a host's
// clock) is left out, as the key lines leave it out.
void add_profile_keys(Json& object, const Machine& machine);

// The machine of a JSON document, or its first fault from the top, at the line it is on;
// a member the document lacks is a fault of it as a whole (line 0), as a key a profile
// lacks.
ProfileResult parse_profile_json(std::string_view text, const CalendarDate& today);

}  // namespace orv::profile
