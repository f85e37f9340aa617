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

// Why a name's target of this kind takes no output, or "" when it may: a regular file is
// replaced, a FIFO and /dev/null are written through. No other device is ever opened.
std::string kind_fault(const struct stat& target) {
  if (S_ISDIR(target.st_mode)) return cause(EISDIR);
  if (S_ISBLK(target.st_mode)) return "is a block device, not a file";
  if (S_ISSOCK(target.st_mode)) return "is a socket, not a file";
  if (S_ISCHR(target.st_mode) && !is_null_device(target)) {
    return is_terminal_device(target.st_rdev) ? TERMINAL_FAULT
                                              : "is a character device, not a file";
  }
  return "";
}

// What a descriptor holds was opened by whoever started the program, for it to write: it
// takes the output unless it is a folder, a block device or a terminal.
std::string write_to_descriptor(int fd, std::string_view bytes,
                                const std::vector<InputFile>& inputs) {
  struct stat target = {};
  if (closed_at_start(fd) || fstat(fd, &target) != 0) return cause(EBADF);
  if (S_ISDIR(target.st_mode) || S_ISBLK(target.st_mode)) return kind_fault(target);
  if (isatty(fd) == 1) return TERMINAL_FAULT;
  if (std::string fault = input_fault(target, true, inputs); !fault.empty()) return fault;
  const int error = write_all(fd, bytes);
  return error == 0 ? "" : cause(error);
}

// A FIFO or /dev/null takes the bytes as they come. It is opened without waiting, so that
// a FIFO nobody reads is a fault at once, and it must still be what the name led to once it
// is open; the writes then wait for room as any writer's do. A reader that leaves is a
// fault of this output, not the end of the program.
std::string write_through(const std::string& path, const struct stat& target,
                          std::string_view bytes) {
  const PipeSignalIgnored pipe_signal_ignored;
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENXIO) return "is a FIFO that nobody reads (" + cause(ENXIO) + ")";
  if (fd < 0) return cause(errno);
  struct stat opened = {};
  if (fstat(fd, &opened) != 0 || !same_file(opened, target) ||
      (opened.st_mode & S_IFMT) != (target.st_mode & S_IFMT)) {
    close(fd);
    return "was changed while it was opened";
  }
  const int flags = fcntl(fd, F_GETFL);
  int error = 0;
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  if (error == 0) error = write_all(fd, bytes);
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error == 0 ? "" : cause(error);
}

std::string write_by_name(const std::string& path, std::string_view bytes,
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
    return error == ELOOP ? "leads through a loop of symbolic links" : cause(error);
  }
  if (std::string fault = kind_fault(target); !fault.empty()) return fault;
  if (std::string fault = input_fault(target, false, inputs); !fault.empty()) return fault;
  if (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode)) {
    return write_through(path, target, bytes);
  }
  std::optional<struct stat> old_file;
  if (named && S_ISREG(link.st_mode)) old_file = link;
  return replace_file(path, bytes, old_file);
}

}  // namespace

std::string write_file_safely(const std::string& path, std::string_view bytes,
                              const std::vector<InputFile>& inputs) {
  if (path.empty()) return cause(ENOENT);
  if (path.back() == '/') {
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
               ? cause(EISDIR)
               : "ends in '/', so it names a folder, not a file";
  }
  if (const std::optional<int> descriptor = descriptor_named(path)) {
    return write_to_descriptor(*descriptor, bytes, inputs);
  }
  return write_by_name(path, bytes, inputs);
}

}  // namespace orv::linux_output
