#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "message/fault.h"

namespace orv::linux_output {

// A file the run reads: nothing the run writes may go over it or into it.
struct InputFile {
  std::string path;
  std::string role;  // what it is to this run: "the profile being read"
};

// Why the file with the given status must not take output, or nothing when it may: a file
// or a pipe that is one of the inputs, or the file or pipe that standard input comes from,
// or (when it is not named as the descriptor itself) the file that standard output or
// standard error goes to.
std::optional<Fault> input_fault(const struct stat& target, bool named_as_descriptor,
                                 const std::vector<InputFile>& inputs);

// Why standard output must not take this run's output, or nothing when it may: it is
// appended to a file or a pipe that is one of the inputs (">> profile.ini"). Checked before
// anything is written.
std::optional<Fault> standard_output_fault(const std::vector<InputFile>& inputs);

}  // namespace orv::linux_output
