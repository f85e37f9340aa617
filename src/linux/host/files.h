#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// Small reads of the host's files below a root directory ("/" on a real run, a fixture tree
// in tests). Paths are built in fixed buffers and files read with plain system calls: the
// whole report costs little more than starting a process, so no read may cost much.
namespace orv::linux_host {

// Whether root is the root of the running system (not a fixture tree), where a system call
// answers what some /proc files say for less than opening and reading them, and the files
// of /proc and /sys are the kernel's own.
bool is_running_system(const char* root);

class HostPath {
 public:
  static constexpr int CAPACITY = 512;

  // root followed by path (which starts with '/'); a root of "/" adds nothing.
  HostPath(const char* root, std::string_view path);

  HostPath& append(std::string_view part);
  const char* c_str() const { return chars_; }
  // False when the path did not fit; such a path names no file.
  bool fits() const { return fits_; }
  // A file of /proc or /sys on the running system: the kernel's own, never a FIFO or a
  // device in place of a file.
  bool kernel_file() const { return kernel_file_; }

 private:
  char chars_[CAPACITY] = {};
  int length_ = 0;
  bool fits_ = true;
  bool kernel_file_ = false;
};

// The start of a small file, its final line end dropped.
struct FileText {
  static constexpr int CAPACITY = 256;
  char chars[CAPACITY] = {};
  int length = 0;

  std::string_view view() const { return {chars, static_cast<std::size_t>(length)}; }
};

// Opened without waiting (a FIFO or a device in place of a file must not hang the report),
// then kept only when it is a regular file, or a character device where one is allowed
// (/dev/mem); anything else is as if it were not there. A kernel file needs no look. The
// descriptor, or -1.
int open_host_file(const HostPath& path, bool character_device_allowed = false);

// Nothing where open_host_file finds nothing to read.
std::optional<FileText> read_file_text(const HostPath& path);

// The start of a file that the listing of an open directory says is a regular file, opened
// from the directory and with no second look at what it is, read into text (over what it
// held, so that one text serves a whole listing); false where it cannot be read.
bool read_entry_text(int directory, const char* name, FileText& text);

// The target of a symbolic link; empty when the path is not a readable link.
FileText read_link_target(const HostPath& path);

// The most of a file or a directory listing that a reading takes: a kernel file is small
// (/proc/ioports of a large server holds a few kilobytes), and one that never ends (a
// device mounted over it) is a reading of what came first.
constexpr std::size_t MOST_BYTES_READ = std::size_t{1} << 20;

// The room a directory entry takes at most: its header and a name of NAME_MAX bytes with
// its end, rounded up to the 8 bytes that entries are aligned to.
constexpr std::size_t LONGEST_DIRECTORY_ENTRY =
    (offsetof(dirent64, d_name) + NAME_MAX + 1 + 7) / 8 * 8;

// Calls visit(entry) for each entry (a dirent64) of an open directory but "." and ".." in
// its first MOST_BYTES_READ of entries. The entries are read into a buffer on the stack: a
// directory stream would allocate 32 KB for a listing of a few names. Never inlined, here or
// below, so that the buffer is on the stack only while it is read, not beside every other
// reading's in the frame of their caller.
template <typename Visit>
[[gnu::noinline]] void for_each_entry_of(int directory, Visit visit) {
  alignas(dirent64) char entries[2048];
  std::size_t listed = 0;
  for (ssize_t size;
       listed < MOST_BYTES_READ && (size = getdents64(directory, entries, sizeof entries)) > 0;
       listed += static_cast<std::size_t>(size)) {
    for (ssize_t at = 0; at < size;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      visit(*entry);
    }
    // The kernel fills the buffer while entries remain, so a listing that left room for
    // the longest entry is whole, and the call that would return nothing is not made.
    if (sizeof entries - static_cast<std::size_t>(size) >= LONGEST_DIRECTORY_ENTRY) break;
  }
}

// Calls visit(name) for each entry of a directory as for_each_entry_of does; nothing when
// the directory cannot be read.
template <typename Visit>
void for_each_entry(const HostPath& directory, Visit visit) {
  if (!directory.fits()) return;
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  for_each_entry_of(fd, [&](const dirent64& entry) { visit(std::string_view(entry.d_name)); });
  close(fd);
}

// Calls visit(line) for each line of the first MOST_BYTES_READ bytes of a file, without its
// line end; a line longer than the buffer is passed over. Nothing when the file cannot be
// read (open_host_file).
template <typename Visit>
[[gnu::noinline]] void for_each_line(const HostPath& path, Visit visit) {
  const int fd = open_host_file(path);
  if (fd < 0) return;
  char buffer[4096];
  std::size_t kept = 0;  // the start of a line that the last read cut off
  bool passing = false;  // within a line longer than the buffer
  std::size_t read_so_far = 0;
  for (ssize_t size; read_so_far < MOST_BYTES_READ &&
                     (size = read(fd, buffer + kept, sizeof buffer - kept)) > 0;) {
    read_so_far += static_cast<std::size_t>(size);
    const std::string_view text(buffer, kept + static_cast<std::size_t>(size));
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
      if (!passing) visit(text.substr(start, end - start));
      passing = false;
    }
    kept = text.size() - start;
    if (kept == sizeof buffer) {
      passing = true;
      kept = 0;
    }
    std::memmove(buffer, buffer + start, kept);
  }
  if (kept > 0 && !passing) visit(std::string_view(buffer, kept));
  close(fd);
}

// A number written in decimal, or in hexadecimal after "0x"; leading blanks are skipped and
// anything after the digits is ignored. Empty when there is no digit or it overflows.
std::optional<std::uint64_t> parse_number(std::string_view text);

// The value of a decimal number that forms all of text (names such as "lp12" end in one).
std::optional<unsigned> parse_index(std::string_view text);

}  // namespace orv::linux_host
