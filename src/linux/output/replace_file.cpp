#include "linux/output/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "base/text_digits.h"
#include "linux/host/files.h"
#include "linux/output/same_file.h"
#include "linux/output/write_all.h"

namespace orv::linux_output {

namespace {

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
std::string system_folder_above(int folder) {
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

// The mount point at or below /dev or /proc of a whole file system (/dev/shm, /dev/pts,
// /proc) on which the folder lies, wherever it was mounted again (a bind mount elsewhere),
// else "". The root's own file system is never one: /dev may be a plain folder of it.
std::string system_file_system_of(int folder) {
  struct stat at = {};
  struct stat root = {};
  if (fstat(folder, &at) != 0 || stat("/", &root) != 0 || at.st_dev == root.st_dev) return "";
  std::string found;
  // "36 25 0:23 / /dev/shm rw,nosuid ...": its device, the folder mounted, where.
  linux_host::for_each_line(
      linux_host::HostPath("/", "/proc/self/mountinfo"), [&](std::string_view line) {
        std::string_view fields[5];
        for (std::string_view& field : fields) {
          const std::size_t end = std::min(line.find(' '), line.size());
          field = line.substr(0, end);
          line.remove_prefix(std::min(end + 1, line.size()));
        }
        const std::string_view point = fields[4];
        const bool system = point == "/dev" || point.starts_with("/dev/") || point == "/proc" ||
                            point.starts_with("/proc/");
        const std::size_t colon = fields[2].find(':');
        if (!found.empty() || !system || fields[3] != "/" || colon == std::string_view::npos) {
          return;
        }
        const std::optional<unsigned> major_number =
            linux_host::parse_index(fields[2].substr(0, colon));
        const std::optional<unsigned> minor_number =
            linux_host::parse_index(fields[2].substr(colon + 1));
        if (major_number && minor_number && makedev(*major_number, *minor_number) == at.st_dev) {
          found = point;
        }
      });
  return found;
}

// Why nothing is made or replaced in the folder, or nothing when it may be: it is in /dev
// or /proc, or on one of their file systems, whatever name led to it.
std::optional<Fault> system_folder_fault(int folder) {
  const std::string above = system_folder_above(folder);
  if (!above.empty()) return because("is in " + above + ", where no file is made or replaced");
  const std::string mounted = system_file_system_of(folder);
  if (!mounted.empty()) {
    return because("is on the file system of " + mounted + ", where no file is made or replaced");
  }
  return std::nullopt;
}

constexpr std::string_view TEMPORARY_PREFIX = ".orvandelmuir-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr std::size_t TEMPORARY_DIGITS = 12;
// A temporary file is locked by its run from before it has a name until it is renamed; one
// unchanged this long and locked by none was left by a run that was killed.
constexpr time_t LEFT_AFTER_SECONDS = 10;

bool is_temporary_name(std::string_view name) {
  if (name.size() != TEMPORARY_PREFIX.size() + TEMPORARY_DIGITS + TEMPORARY_SUFFIX.size() ||
      !name.starts_with(TEMPORARY_PREFIX) || !name.ends_with(TEMPORARY_SUFFIX)) {
    return false;
  }
  return name.substr(TEMPORARY_PREFIX.size(), TEMPORARY_DIGITS)
             .find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

// Removes the temporary file of that name when a killed run left it: a regular file of this
// user's with no other name (never a link), unchanged for a while and locked by no run.
void remove_if_left(int folder, const char* name, time_t now) {
  const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status = {};
  const bool left = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                    status.st_uid == geteuid() && status.st_nlink == 1 &&
                    now - status.st_mtime >= LEFT_AFTER_SECONDS &&
                    flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (left) unlinkat(folder, name, 0);
  close(fd);
}

// A later run removes what a killed one left in the folder it writes into.
void remove_left_temporaries(int folder) {
  const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;  // a folder that may be written but not listed
  DIR* directory = fdopendir(listing);
  if (directory == nullptr) {
    close(listing);
    return;
  }
  const time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(directory)) {
    if (is_temporary_name(entry->d_name)) remove_if_left(folder, entry->d_name, now);
  }
  closedir(directory);
}

// A name for the temporary file that no other writer picks by chance.
std::string temporary_name(unsigned attempt) {
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    const auto mixed = static_cast<unsigned>(getpid()) * 2654435761u + attempt;
    std::memcpy(random, &mixed, sizeof mixed);
  }
  static_assert(sizeof random * 2 == TEMPORARY_DIGITS);
  std::string name(TEMPORARY_PREFIX);
  for (const unsigned char byte : random) {
    name += hex_digit(byte >> 4);
    name += hex_digit(byte);
  }
  return name + std::string(TEMPORARY_SUFFIX);
}

// Root gives the file back to its owner; another user keeps at least the group where it
// is one of theirs. False where neither is allowed: the new file stays this user's own.
bool keep_owner(int fd, const struct stat& old_file) {
  return fchown(fd, old_file.st_uid, old_file.st_gid) == 0 ||
         fchown(fd, static_cast<uid_t>(-1), old_file.st_gid) == 0;
}

// The bytes, the old file's owner and permissions (or a new file's), all on the disk.
std::optional<Fault> fill(int fd, std::string_view bytes,
                          const std::optional<struct stat>& old_file) {
  if (std::optional<Fault> fault = write_all(fd, bytes)) return fault;
  if (old_file) {
    keep_owner(fd, *old_file);
    if (fchmod(fd, old_file->st_mode & 0777) != 0) return errno_fault(errno);
  }
  if (fsync(fd) != 0) return errno_fault(errno);
  return std::nullopt;
}

// A new file, locked from the start (remove_if_left), or -1.
int locked(int fd) {
  if (fd >= 0) flock(fd, LOCK_EX | LOCK_NB);
  return fd;
}

// A file in the folder that has no name yet: it is gone with the program, whatever ends
// it, until link_unnamed gives it one.
int open_unnamed(int folder) {
  return locked(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
}

bool link_unnamed(int fd, int folder, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
         linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

// A temporary file written and named in the folder, and its descriptor, which holds its
// lock until it is renamed.
struct Temporary {
  std::string name;
  int fd = -1;
};

// Writes the bytes to a new file in the folder and gives it a temporary name there.
OrFault<Temporary> write_temporary(int folder, std::string_view bytes,
                                   const std::optional<struct stat>& old_file) {
  const int unnamed = open_unnamed(folder);
  if (unnamed >= 0) {
    const std::optional<Fault> fault = fill(unnamed, bytes, old_file);
    for (unsigned attempt = 0; !fault && attempt < 16; ++attempt) {
      std::string name = temporary_name(attempt);
      if (link_unnamed(unnamed, folder, name)) return Temporary{std::move(name), unnamed};
      if (errno != EEXIST) break;
    }
    close(unnamed);
    if (fault) return *fault;
  }
  // A file system without unnamed files (or without /proc to name one): a named one.
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    std::string name = temporary_name(attempt);
    const int named = locked(
        openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (named < 0) {
      if (errno == EEXIST) continue;
      return errno_fault(errno);
    }
    const std::optional<Fault> fault = fill(named, bytes, old_file);
    if (!fault) return Temporary{std::move(name), named};
    close(named);
    unlinkat(folder, name.c_str(), 0);
    return *fault;
  }
  return errno_fault(EEXIST);
}

}  // namespace

std::optional<Fault> replace_file(const std::string& path, std::string_view bytes,
                                  const std::optional<struct stat>& old_file) {
  const SplitName name = split(path);
  // Opened only to work in: a folder the user may write but not list is written too.
  const Descriptor folder(open(name.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return errno_fault(errno);
  if (std::optional<Fault> fault = system_folder_fault(folder.get())) return fault;
  if (old_file && faccessat(folder.get(), name.base.c_str(), W_OK, AT_EACCESS) != 0) {
    return errno_fault(errno);
  }
  remove_left_temporaries(folder.get());
  const EndingSignalsHeld held;
  const OrFault<Temporary> temporary = write_temporary(folder.get(), bytes, old_file);
  if (!temporary) return temporary.fault();
  const Descriptor lock_held(temporary->fd);
  if (renameat(folder.get(), temporary->name.c_str(), folder.get(), name.base.c_str()) != 0) {
    const Fault fault = errno_fault(errno);
    unlinkat(folder.get(), temporary->name.c_str(), 0);
    return fault;
  }
  // The rename itself reaches the disk with the folder, where it can be opened to be
  // flushed; the file is in place either way.
  const Descriptor flushed(openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (flushed.get() >= 0) fsync(flushed.get());
  return std::nullopt;
}

}  // namespace orv::linux_output
