#pragma once

#include <string>
#include <string_view>

namespace orv::linux_output {

// Writes bytes to the file at path whole or not at all, and returns "" when they were
// written, otherwise the cause as short text for a one-line message.
// A regular file, or a new one, is written to a temporary file in the same folder, flushed
// to the disk and then renamed over the target: the old file stays whole until the new one
// is complete, and a symbolic link at the target is replaced, never followed. An existing
// FIFO or character device (and standard output by its /dev name) is written directly,
// without waiting for a reader that is not there. The file that profile_path names is
// never written. No temporary file is left behind.
std::string write_file_safely(const std::string& path, std::string_view bytes,
                              const std::string& profile_path = "");

}  // namespace orv::linux_output
