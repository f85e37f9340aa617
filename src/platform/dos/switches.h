#pragma once

#include <cstdint>

// The switches of ORVANDEL's command line: /D writes the machine's profile, /? shows the
// usage; letters in either case.
namespace orv::dos {

enum class Request : std::uint8_t { report, describe, usage, fault };

constexpr int COMMAND_TAIL_CAPACITY = 127;  // DOS keeps at most this many bytes

struct Switches {
  Request request = Request::report;
  // For Request::fault: the message's text up to the argument ("orvandel: unknown switch
  // "), and the argument as given, zero-ended.
  const char* fault = "";
  char argument[COMMAND_TAIL_CAPACITY + 1] = {};
};

// The request of a command tail (as DOS keeps it: the text after the program's name, up
// to a CR or length bytes, at most COMMAND_TAIL_CAPACITY). Blanks separate the arguments, and
// switches may also follow each other directly (/D/?). The first argument that is not a known
// switch is the fault; otherwise /? wins over /D.
Switches read_switches(const char* tail, int length);

}  // namespace orv::dos
