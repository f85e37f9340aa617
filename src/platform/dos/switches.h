#pragma once

#include <cstdint>

#include "console/text.h"

// The switches of ORVANDEL's command line: /D writes the machine's profile, /? shows the
// usage; letters in either case.
namespace orv::dos {

enum class Request : std::uint8_t { report, describe, usage, fault };

struct Switches {
  Request request = Request::report;
  Text fault;  // for Request::fault: what is wrong, naming the argument
};

// The request of a command tail (as DOS keeps it: the text after the program's name, up
// to a CR or length bytes). Blanks separate the arguments, and switches may also follow
// each other directly (/D/?). The first argument that is not a known switch is the fault;
// otherwise /? wins over /D.
Switches read_switches(const char* tail, int length);

}  // namespace orv::dos
