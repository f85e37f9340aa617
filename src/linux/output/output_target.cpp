/*
 * Tells what an output name leads to from file status and device numbers. A name is first tried as
 * a descriptor of this process, and only otherwise looked up as a path.
 */
#include "linux/output/output_target.h"

#include <linux/major.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string_view>

#include "linux/output/descriptor_name.h"
#include "linux/output/standard_streams.h"

namespace orv::linux_output {

std::optional<struct stat> output_status(const std::string& path) {
  struct stat status = {};
  if (const std::optional<int> descriptor = descriptor_named(path)) {
    // A descriptor that closed_at_start reports leads nowhere, even if fstat would succeed on it
    // now.
    if (closed_at_start(*descriptor) || fstat(*descriptor, &status) != 0) return std::nullopt;
    return status;
  }
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

bool leads_to_terminal(const std::string& path) {
  if (const std::optional<int> descriptor = descriptor_named(path)) {
    return !closed_at_start(*descriptor) && isatty(*descriptor) == 1;
  }
  struct stat status = {};
  return stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode) &&
         is_terminal_device(status.st_rdev);
}

// Other memory devices share this major number (/dev/zero is 1:5), so the minor number must match
// too.
bool is_null_device(const struct stat& status) {
  return S_ISCHR(status.st_mode) && major(status.st_rdev) == MEM_MAJOR &&
         minor(status.st_rdev) == 3;
}

bool is_terminal_device(dev_t device) {
  const unsigned number = major(device);
  // The virtual consoles and serial ports, /dev/tty, /dev/console and /dev/ptmx, and the
  // pseudo-terminals, which sysfs does not list.
  if (number == TTY_MAJOR || number == TTYAUX_MAJOR ||
      (number >= UNIX98_PTY_SLAVE_MAJOR &&
       number < UNIX98_PTY_SLAVE_MAJOR + UNIX98_PTY_MAJOR_COUNT)) {
    return true;
  }
  // Every other terminal driver's devices (USB serial adapters, modems) are of the tty class.
  char subsystem[64];
  // Two numbers of ten digits each make 45 characters, so 64 bytes hold the longest path.
  std::snprintf(subsystem, sizeof subsystem, "/sys/dev/char/%u:%u/subsystem", number,
                minor(device));
  char target[PATH_MAX];
  // readlink writes no terminator, so the view is bounded by length; a missing link gives -1 and
  // the device counts as no terminal.
  const ssize_t length = readlink(subsystem, target, sizeof target);
  return length > 0 && std::string_view(target, static_cast<std::size_t>(length)).ends_with("/tty");
}

}  // namespace orv::linux_output
