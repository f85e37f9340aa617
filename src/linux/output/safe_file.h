#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "linux/output/input_files.h"
#include "message/fault.h"

namespace orv::linux_output {

// Writes bytes to the output named path whole or not at all, and returns nothing when
// they were written, otherwise the cause as short text for a one-line message. One rule
// for every name:
// - A regular file, a symbolic link that leads to one, a link that leads nowhere and a
//   new name are replaced (replace_file): the link itself is replaced, never the file it
//   points to.
// - A name that leads, directly or through links, to a descriptor of this process
//   (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written through that descriptor, what
//   it holds being what the program was given to write to; a pipe whose reader has gone
//   ends the program as SIGPIPE is set to end it.
// - A FIFO or /dev/null is written through a descriptor whose type is checked once it is
//   open, and never replaced. A FIFO that no process has open for reading is a fault at
//   once; one whose reader does not read holds the program as it would hold any writer
//   (Ctrl-C ends it); one whose reader leaves is a fault ("Broken pipe").
// - A folder, a block device, a socket, a terminal, every other character device (never
//   opened to find out), a descriptor closed at the start, the inputs and the files and
//   pipes of the standard streams (input_fault) are refused.
std::optional<Fault> write_file_safely(const std::string& path, std::string_view bytes,
                                       const std::vector<InputFile>& inputs);

}  // namespace orv::linux_output
