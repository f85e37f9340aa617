#include "linux/output/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "linux/output/write_all.h"

namespace orv::linux_output {

namespace {

std::string cause(int error) {
  return std::strerror(error);
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// While it lives, a write past the file size limit fails with EFBIG and a write to a FIFO
// whose reader left fails with EPIPE, instead of either signal ending the program.
class WriteSignalsIgnored {
 public:
  WriteSignalsIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previous_file_size_);
    sigaction(SIGPIPE, &ignore, &previous_pipe_);
  }
  ~WriteSignalsIgnored() {
    sigaction(SIGXFSZ, &previous_file_size_, nullptr);
    sigaction(SIGPIPE, &previous_pipe_, nullptr);
  }
  WriteSignalsIgnored(const WriteSignalsIgnored&) = delete;
  WriteSignalsIgnored& operator=(const WriteSignalsIgnored&) = delete;

 private:
  struct sigaction previous_file_size_ = {};
  struct sigaction previous_pipe_ = {};
};

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N stands for.
std::optional<int> descriptor_named(const std::string& path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
    int number = 0;
    for (const char c : std::string_view(path).substr(prefix.size())) {
      if (c < '0' || c > '9' || number > 100000) return std::nullopt;
      number = number * 10 + (c - '0');
    }
    return number;
  }
  return std::nullopt;
}

// A FIFO or a character device takes the bytes as they come; opened without waiting, so
// a FIFO that nobody reads is a fault at once.
std::string write_directly(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return errno == ENXIO ? "is a FIFO that nobody reads (" + cause(ENXIO) + ")" : cause(errno);
  }
  const int error = write_all(fd, bytes);
  const bool closed = close(fd) == 0;
  if (error != 0) return cause(error);
  return closed || errno == EINTR ? "" : cause(errno);
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A name for the temporary file that no other writer picks by chance.
std::string temporary_name(const std::string& folder, unsigned attempt) {
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    const auto mixed = static_cast<unsigned>(getpid()) * 2654435761u + attempt;
    std::memcpy(random, &mixed, sizeof mixed);
  }
  constexpr char HEX[] = "0123456789abcdef";
  std::string name = folder + "/.orvandelmuir-";
  for (const unsigned char byte : random) {
    name += HEX[byte >> 4];
    name += HEX[byte & 15];
  }
  return name + ".tmp";
}

// While it lives, the signals that end the program wait, so that none can end it between
// the temporary file's creation and its rename or removal; the faults of the program
// itself (SIGSEGV and the like) are never held.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t held;
    sigfillset(&held);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
      sigdelset(&held, fault);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// The new file's permissions are the old file's (without set-user-ID, set-group-ID and
// sticky bits, which a file written by another user must not inherit), or what a new
// file gets under the umask.
std::string replace_whole(const std::string& path, std::string_view bytes,
                          const std::optional<mode_t>& old_mode) {
  const EndingSignalsHeld held;
  const std::string folder = folder_of(path);
  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < 16; ++attempt) {
    temporary = temporary_name(folder, attempt);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return cause(errno);
  }
  if (fd < 0) return cause(EEXIST);
  int error = write_all(fd, bytes);
  if (error == 0 && old_mode && fchmod(fd, *old_mode & 0777) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return cause(error);
  }
  // The rename itself reaches the disk with the folder; the file is in place either way.
  const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    fsync(folder_fd);
    close(folder_fd);
  }
  return "";
}

// Replacing the file that standard output or standard error goes to would throw away
// what the program wrote there.
std::optional<std::string> standard_stream_fault(const struct stat& target) {
  struct stat stream = {};
  if (fstat(STDOUT_FILENO, &stream) == 0 && same_file(stream, target)) {
    return "is the file standard output goes to";
  }
  if (fstat(STDERR_FILENO, &stream) == 0 && same_file(stream, target)) {
    return "is the file standard error goes to";
  }
  return std::nullopt;
}

std::string type_refused(mode_t mode) {
  if (S_ISDIR(mode)) return cause(EISDIR);
  if (S_ISBLK(mode)) return "is a block device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a file";
}

}  // namespace

std::string write_file_safely(const std::string& path, std::string_view bytes,
                              const std::string& profile_path) {
  if (path.empty()) return cause(ENOENT);
  if (path.back() == '/') return cause(EISDIR);
  struct stat link = {};
  struct stat target = {};
  const bool link_exists = lstat(path.c_str(), &link) == 0;
  if (!link_exists && errno != ENOENT) return cause(errno);
  const bool target_exists = link_exists && stat(path.c_str(), &target) == 0;
  if (link_exists && !target_exists && errno != ENOENT) return cause(errno);

  struct stat profile = {};
  if (!profile_path.empty() && stat(profile_path.c_str(), &profile) == 0 &&
      ((link_exists && same_file(link, profile)) ||
       (target_exists && same_file(target, profile)))) {
    return "is the profile being read";
  }

  const WriteSignalsIgnored signals_ignored;
  if (target_exists && (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode))) {
    return write_directly(path, bytes);
  }
  if (target_exists && !S_ISREG(target.st_mode)) return type_refused(target.st_mode);
  // A descriptor's name is no folder entry to replace: the bytes go where it points.
  if (const std::optional<int> descriptor = descriptor_named(path)) {
    if (!target_exists) return cause(EBADF);
    const int error = write_all(*descriptor, bytes);
    return error == 0 ? "" : cause(error);
  }
  if (target_exists) {
    if (std::optional<std::string> fault = standard_stream_fault(target)) return *fault;
  }
  std::optional<mode_t> old_mode;
  if (target_exists && S_ISREG(link.st_mode)) old_mode = link.st_mode;
  return replace_whole(path, bytes, old_mode);
}

}  // namespace orv::linux_output
