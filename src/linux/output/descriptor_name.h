#pragma once

#include <optional>
#include <string>

namespace orv::linux_output {

// The descriptor of this process that the name stands for: /dev/stdin, /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N, /proc/thread-self/fd/N or /proc/PID/fd/N with
// this process's PID, named directly or reached through a chain of symbolic links.
std::optional<int> descriptor_named(const std::string& path);

}  // namespace orv::linux_output
