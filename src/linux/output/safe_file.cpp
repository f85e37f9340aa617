#include "linux/output/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "linux/output/descriptor_name.h"
#include "linux/output/output_target.h"
#include "linux/output/replace_file.h"
#include "linux/output/same_file.h"
#include "linux/output/standard_streams.h"
#include "linux/output/write_all.h"

namespace orv::linux_output {

namespace {

// While it lives, a write to a FIFO whose reader left fails with EPIPE instead of SIGPIPE
// ending the program.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~PipeSignalIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
  PipeSignalIgnored(const PipeSignalIgnored&) = delete;
  PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ = {};
};

constexpr const char* TERMINAL_FAULT = "is a terminal";

// Why a name's target of this kind takes no output, or nothing when it may: a regular file
// is replaced, a FIFO and /dev/null are written through. No other device is ever opened.
std::optional<Fault> kind_fault(const struct stat& target) {
  if (S_ISDIR(target.st_mode)) return errno_fault(EISDIR);
  if (S_ISBLK(target.st_mode)) return because("is a block device, not a file");
  if (S_ISSOCK(target.st_mode)) return because("is a socket, not a file");
  if (S_ISCHR(target.st_mode) && !is_null_device(target)) {
    return because(is_terminal_device(target.st_rdev) ? TERMINAL_FAULT
                                                      : "is a character device, not a file");
  }
  return std::nullopt;
}

// What a descriptor holds was opened by whoever started the program, for it to write: it
// takes the output unless it is a folder, a block device or a terminal.
std::optional<Fault> write_to_descriptor(int fd, std::string_view bytes,
                                         const std::vector<InputFile>& inputs) {
  struct stat target = {};
  if (closed_at_start(fd) || fstat(fd, &target) != 0) return errno_fault(EBADF);
  if (S_ISDIR(target.st_mode) || S_ISBLK(target.st_mode)) return kind_fault(target);
  if (isatty(fd) == 1) return because(TERMINAL_FAULT);
  if (std::optional<Fault> fault = input_fault(target, true, inputs)) return fault;
  return write_all(fd, bytes);
}

// A FIFO or /dev/null takes the bytes as they come. It is opened without waiting, so that
// a FIFO nobody reads is a fault at once, and it must still be what the name led to once it
// is open; the writes then wait for room as any writer's do. A reader that leaves is a
// fault of this output, not the end of the program.
std::optional<Fault> write_through(const std::string& path, const struct stat& target,
                                   std::string_view bytes) {
  const PipeSignalIgnored pipe_signal_ignored;
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENXIO) {
    return because("is a FIFO that nobody reads (" + errno_fault(ENXIO).cause + ")");
  }
  if (fd < 0) return errno_fault(errno);
  struct stat opened = {};
  if (fstat(fd, &opened) != 0 || !same_file(opened, target) ||
      (opened.st_mode & S_IFMT) != (target.st_mode & S_IFMT)) {
    close(fd);
    return because("was changed while it was opened");
  }
  const int flags = fcntl(fd, F_GETFL);
  std::optional<Fault> fault;
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) fault = errno_fault(errno);
  if (!fault) fault = write_all(fd, bytes);
  if (close(fd) != 0 && !fault && errno != EINTR) fault = errno_fault(errno);
  return fault;
}

std::optional<Fault> write_by_name(const std::string& path, std::string_view bytes,
                                   const std::vector<InputFile>& inputs) {
  // Opened only to learn what the name leads to, through the kernel's own rules for
  // following links.
  const int probe = open(path.c_str(), O_PATH | O_CLOEXEC);
  struct stat target = {};
  const bool found = probe >= 0 && fstat(probe, &target) == 0;
  const int error = errno;
  if (probe >= 0) close(probe);
  struct stat link = {};
  const bool named = lstat(path.c_str(), &link) == 0;
  const bool new_name = !named && errno == ENOENT;
  if (!found) {
    // A new name, or a link that leads to no file (or round in a loop): replaced.
    const bool leads_nowhere = error == ENOENT || error == ELOOP;
    if (leads_nowhere && (new_name || (named && S_ISLNK(link.st_mode)))) {
      return replace_file(path, bytes, std::nullopt);
    }
    return error == ELOOP ? because("leads through a loop of symbolic links") : errno_fault(error);
  }
  if (std::optional<Fault> fault = kind_fault(target)) return fault;
  if (std::optional<Fault> fault = input_fault(target, false, inputs)) return fault;
  if (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode)) {
    return write_through(path, target, bytes);
  }
  std::optional<struct stat> old_file;
  if (named && S_ISREG(link.st_mode)) old_file = link;
  return replace_file(path, bytes, old_file);
}

}  // namespace

std::optional<Fault> write_file_safely(const std::string& path, std::string_view bytes,
                                       const std::vector<InputFile>& inputs) {
  if (path.empty()) return errno_fault(ENOENT);
  if (path.back() == '/') {
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
               ? errno_fault(EISDIR)
               : because("ends in '/', so it names a folder, not a file");
  }
  if (const std::optional<int> descriptor = descriptor_named(path)) {
    return write_to_descriptor(*descriptor, bytes, inputs);
  }
  return write_by_name(path, bytes, inputs);
}

}  // namespace orv::linux_output
