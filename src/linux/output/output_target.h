#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

// What an output's name leads to, found without opening it: a device is never opened to
// learn what it is.
namespace orv::linux_output {

// The status of what the name leads to: the open file of the descriptor of this process
// that it names (descriptor_named), else the file it leads to through any links; nothing
// where it leads to none.
std::optional<struct stat> output_status(const std::string& path);

// The name leads to a terminal: a descriptor of this process that is one, or the device of
// a terminal (a console, a serial port, a pseudo-terminal, /dev/tty).
bool leads_to_terminal(const std::string& path);

// /dev/null, wherever its device is found: the one device that takes output.
bool is_null_device(const struct stat& status);

// The character device is a terminal's.
bool is_terminal_device(dev_t device);

}  // namespace orv::linux_output
