#include "linux/output/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/text_digits.h"
#include "linux/output/same_file.h"
#include "linux/output/write_all.h"

namespace orv::linux_output {

namespace {

std::string cause(int error) {
  return std::strerror(error);
}

// Closes the descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now: 0, or the errno of a close that failed.
  int close_now() {
    const int result = close(fd_);
    fd_ = -1;
    return result == 0 || errno == EINTR ? 0 : errno;
  }

 private:
  int fd_;
};

// While it lives, the signals that end the program wait, so that none can end it while a
// temporary file has a name; the faults of the program itself (SIGSEGV and the like) are
// never held.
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

struct SplitName {
  std::string folder;
  std::string base;
};

SplitName split(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// "/dev" or "/proc" when the folder is one of them or lies below one, else "". The
// folders are compared as the file system has them, whatever name led to the folder.
std::string system_folder_holding(int folder) {
  struct stat dev = {};
  struct stat proc = {};
  const bool have_dev = stat("/dev", &dev) == 0;
  const bool have_proc = stat("/proc", &proc) == 0;
  std::string found;
  int current = dup(folder);
  struct stat at = {};
  while (found.empty() && current >= 0 && fstat(current, &at) == 0) {
    if (have_dev && same_file(at, dev)) found = "/dev";
    if (have_proc && same_file(at, proc)) found = "/proc";
    const int parent = openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat above = {};
    const bool at_root = parent < 0 || fstat(parent, &above) != 0 || same_file(above, at);
    close(current);
    current = parent;
    if (at_root) break;
  }
  if (current >= 0) close(current);
  return found;
}

// A name for the temporary file that no other writer picks by chance.
std::string temporary_name(unsigned attempt) {
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    const auto mixed = static_cast<unsigned>(getpid()) * 2654435761u + attempt;
    std::memcpy(random, &mixed, sizeof mixed);
  }
  std::string name = ".orvandelmuir-";
  for (const unsigned char byte : random) {
    name += hex_digit(byte >> 4);
    name += hex_digit(byte);
  }
  return name + ".tmp";
}

// Root gives the file back to its owner; another user keeps at least the group where it
// is one of theirs. False where neither is allowed: the new file stays this user's own.
bool keep_owner(int fd, const struct stat& old_file) {
  return fchown(fd, old_file.st_uid, old_file.st_gid) == 0 ||
         fchown(fd, static_cast<uid_t>(-1), old_file.st_gid) == 0;
}

// The bytes, the old file's owner and permissions (or a new file's), all on the disk.
int fill(int fd, std::string_view bytes, const std::optional<struct stat>& old_file) {
  if (const int error = write_all(fd, bytes)) return error;
  if (old_file) {
    keep_owner(fd, *old_file);
    if (fchmod(fd, old_file->st_mode & 0777) != 0) return errno;
  }
  return fsync(fd) == 0 ? 0 : errno;
}

// A file in the folder that has no name yet: it is gone with the program, whatever ends
// it, until link_unnamed gives it one.
int open_unnamed(int folder) {
  return openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool link_unnamed(int fd, int folder, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
         linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Writes the bytes to a new file in the folder and gives it a temporary name there, which
// is returned; empty with the error set when that failed.
std::string write_temporary(int folder, std::string_view bytes,
                            const std::optional<struct stat>& old_file, int& error) {
  const Descriptor unnamed(open_unnamed(folder));
  if (unnamed.get() >= 0) {
    error = fill(unnamed.get(), bytes, old_file);
    if (error != 0) return "";
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
      const std::string name = temporary_name(attempt);
      if (link_unnamed(unnamed.get(), folder, name)) return name;
      if (errno != EEXIST) break;
    }
  }
  // A file system without unnamed files (or without /proc to name one): a named one.
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    const std::string name = temporary_name(attempt);
    Descriptor named(
        openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (named.get() < 0) {
      if (errno == EEXIST) continue;
      error = errno;
      return "";
    }
    error = fill(named.get(), bytes, old_file);
    if (error == 0) error = named.close_now();
    if (error == 0) return name;
    unlinkat(folder, name.c_str(), 0);
    return "";
  }
  error = EEXIST;
  return "";
}

}  // namespace

std::string replace_file(const std::string& path, std::string_view bytes,
                         const std::optional<struct stat>& old_file) {
  const SplitName name = split(path);
  // Opened only to work in: a folder the user may write but not list is written too.
  const Descriptor folder(open(name.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return cause(errno);
  const std::string system_folder = system_folder_holding(folder.get());
  if (!system_folder.empty()) {
    return "is in " + system_folder + ", where no file is made or replaced";
  }
  if (old_file && faccessat(folder.get(), name.base.c_str(), W_OK, AT_EACCESS) != 0) {
    return cause(errno);
  }
  const EndingSignalsHeld held;
  int error = 0;
  const std::string temporary = write_temporary(folder.get(), bytes, old_file, error);
  if (temporary.empty()) return cause(error);
  if (renameat(folder.get(), temporary.c_str(), folder.get(), name.base.c_str()) != 0) {
    error = errno;
    unlinkat(folder.get(), temporary.c_str(), 0);
    return cause(error);
  }
  // The rename itself reaches the disk with the folder, where it can be opened to be
  // flushed; the file is in place either way.
  const Descriptor flushed(openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (flushed.get() >= 0) fsync(flushed.get());
  return "";
}

}  // namespace orv::linux_output
