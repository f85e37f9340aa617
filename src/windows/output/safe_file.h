#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv::windows_output {

// Writes bytes to the file at path (UTF-8) whole or not at all, and returns "" when they
// were written, otherwise the cause as short text (Windows' own words) for a one-line
// message. A file, or a new one, is written to a temporary file in the same folder, flushed
// to the disk and then put in the target's place (ReplaceFile keeps an old file's
// attributes and security): the old file stays whole until the new one is complete. A
// device (NUL, a COM port) or a pipe is written directly. The inputs, and the files
// standard input comes from and standard output and standard error go to, are never
// written. No temporary file is left behind.
// A file the run reads, with what it is to the run ("the profile being read").
struct InputFile {
  std::string path;
  std::string role;
};

std::string write_file_safely(const std::string& path, std::string_view bytes,
                              const std::vector<InputFile>& inputs);

// Why standard output must not take the run's output ("standard output goes to the profile
// being read"), or "" when it may.
std::string standard_output_fault(const std::vector<InputFile>& inputs);

}  // namespace orv::windows_output
