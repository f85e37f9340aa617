#pragma once

#include <string>
#include <string_view>

namespace orv::windows_output {

// Writes bytes to the file at path (UTF-8) whole or not at all, and returns "" when they
// were written, otherwise the cause as short text (Windows' own words) for a one-line
// message. A file, or a new one, is written to a temporary file in the same folder, flushed
// to the disk and then put in the target's place (ReplaceFile keeps an old file's
// attributes and security): the old file stays whole until the new one is complete. A
// device (NUL, a COM port) or a pipe is written directly. The file that profile_path names,
// and the files standard output and standard error go to, are never written. No temporary
// file is left behind.
std::string write_file_safely(const std::string& path, std::string_view bytes,
                              const std::string& profile_path = "");

}  // namespace orv::windows_output
