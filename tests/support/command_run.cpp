/*
 * Runs a shell command through a pipe, reading to its end before collecting the status.
 */
#include "support/command_run.h"

#include <cstdio>

namespace orv::testing {

CommandRun run_command(const std::string& command) {
  CommandRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    // Appended by count, so zero bytes are kept.
    run.output.append(buffer, count);
  }
  run.status = pclose(pipe);
  return run;
}

}  // namespace orv::testing
