#pragma once

#include <termios.h>

#include <functional>
#include <string>
#include <vector>

namespace orv::testing {

struct ChildRun {
  std::string terminal_output;  // what the child wrote to its terminal
  std::string error_output;     // what it wrote to standard error, where that was a pipe
  int status = -1;
  termios modes_after = {};  // the terminal's modes once the child has ended
  termios modes_before = {};
  bool answered = false;  // every answer was given before the child ended
  int unread_input = 0;   // bytes typed that nobody read
};

struct ChildSetup {
  int rows = 25;
  int columns = 80;
  bool stdin_is_terminal = true;
  bool stderr_to_pipe = false;
  struct Answer {
    std::string after;  // once the output holds this text (after the previous answer's), ...
    int signal = 0;     // ... send this signal,
    std::string typed;  // ... then type these bytes
  };
  std::vector<Answer> answers;
};

// Runs body in a child process on a new pseudo-terminal of the given size (standard
// input, output and error, unless the setup says otherwise) and collects what it writes.
ChildRun run_on_terminal(const ChildSetup& setup, const std::function<void()>& body);

}  // namespace orv::testing
