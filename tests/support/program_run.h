#pragma once

#include <string>
#include <vector>

namespace orv::testing {

struct ProgramRun {
  int status = -1;  // the exit status, 128 + the signal for a killed program
  std::string out;
  std::string err;
};

// Runs the program under test (ORV_PROGRAM) with the arguments, standard input from
// /dev/null and its outputs collected through files in the folder. Its environment is this
// process's without the ORVANDELMUIR_ variables, plus the "NAME=value" variables given; it
// runs in the working folder, where one is given.
ProgramRun run_program(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& variables, const std::string& folder,
                       const std::string& working_folder = "");

// The same for any program: the one at program, with the arguments.
ProgramRun run_executable(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& variables, const std::string& folder,
                          const std::string& working_folder = "");

// The file's bytes; empty when it cannot be read.
std::string read_file(const std::string& path);

}  // namespace orv::testing
