#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "message/fault.h"

namespace orv::windows_output {

// A file the run reads, with what it is to the run ("the profile being read").
struct InputFile {
  std::string path;
  std::string role;
};

// Writes bytes to the output named path (UTF-8) whole or not at all, and returns nothing
// when they were written, otherwise the cause as short text (Windows' own words where
// Windows gave the fault) for a one-line message. One rule for every name:
// - A file, a symbolic link (or a junction) and a new name are replaced: the bytes go to a
//   temporary file in the same folder, flushed to the disk, which then takes the name. An
//   old file keeps its attributes and security (ReplaceFile); a link itself is renamed
//   over, and the file it leads to is never touched. A read-only file, or one the user may
//   not write or another program holds open, is refused. No temporary file is left.
// - NUL and a named pipe (\\.\pipe\NAME) take the bytes as they come; a pipe that no
//   program serves is a fault.
// - Refused: the console, every other device by its name (PRN, AUX, COM1, "lpt1.txt") or
//   its kind, a folder, a FIFO (Wine's Unix FIFOs, which Wine opens for reading too), the
//   inputs, and the files standard input comes from and standard output and standard error
//   go to, or may go to where Windows does not say which file a stream's is.
std::optional<Fault> write_file_safely(const std::string& path, std::string_view bytes,
                                       const std::vector<InputFile>& inputs);

// Why standard output must not take the run's output ("standard output goes to the profile
// being read", or may go to it where Windows does not say which file it goes to), or
// nothing when it may.
std::optional<Fault> standard_output_fault(const std::vector<InputFile>& inputs);

}  // namespace orv::windows_output
