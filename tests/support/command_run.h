#pragma once

#include <string>

namespace orv::testing {

struct CommandRun {
  std::string output;  // what the command wrote to its standard output
  int status = -1;     // as waitpid reports it; -1 when the command could not be started
};

// Runs a shell command and collects its standard output.
CommandRun run_command(const std::string& command);

}  // namespace orv::testing
