/*
 * Builds paths in fixed buffers, opens them without blocking, takes one bounded read or link
 * target, and parses the numbers in such text. A path that overflowed is refused before it reaches
 * the system, and failure comes back as -1, false or an empty result. The helper that reads a
 * descriptor also closes it, whether or not the read succeeds.
 */
#include "linux/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace orv::linux_host {

bool is_running_system(const char* root) {
  return std::string_view(root) == "/";
}

// The kernel mark is settled from these two arguments; parts appended later do not change it.
HostPath::HostPath(const char* root, std::string_view path)
    : kernel_file_(is_running_system(root) &&
                   (path.starts_with("/proc/") || path.starts_with("/sys/"))) {
  append(root);
  // The path brings its own slash, so a root of "/" shrinks to nothing and gives /proc/x, not
  // //proc/x.
  if (length_ > 0 && chars_[length_ - 1] == '/') chars_[--length_] = '\0';
  append(path);
}

HostPath& HostPath::append(std::string_view part) {
  // One byte stays for the terminator, so 511 characters are the most. A part that does not fit is
  // left out whole, and fits_ stays false even if a shorter one is appended afterwards.
  if (length_ + static_cast<int>(part.size()) >= CAPACITY) {
    fits_ = false;
    return *this;
  }
  std::memcpy(chars_ + length_, part.data(), part.size());
  length_ += static_cast<int>(part.size());
  chars_[length_] = '\0';
  return *this;
}

int open_host_file(const HostPath& path, bool character_device_allowed) {
  if (!path.fits()) return -1;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 || path.kernel_file()) return fd;
  struct stat status {};
  const bool readable =
      fstat(fd, &status) == 0 &&
      (S_ISREG(status.st_mode) || (character_device_allowed && S_ISCHR(status.st_mode)));
  if (readable) return fd;
  close(fd);
  return -1;
}

namespace {

void drop_line_end(FileText& text) {
  if (text.length > 0 && text.chars[text.length - 1] == '\n') --text.length;
}

bool read_text_and_close(int fd, FileText& text) {
  // No terminator is written, and a reused text may hold older bytes past the new length, so only
  // length bounds it.
  const ssize_t count = read(fd, text.chars, FileText::CAPACITY);
  close(fd);
  if (count < 0) return false;
  text.length = static_cast<int>(count);
  drop_line_end(text);
  return true;
}

}  // namespace

std::optional<FileText> read_file_text(const HostPath& path) {
  const int fd = open_host_file(path);
  if (fd < 0) return std::nullopt;
  FileText text;
  if (!read_text_and_close(fd, text)) return std::nullopt;
  return text;
}

// Without waiting, as open_host_file opens: the entry may have become a FIFO since.
bool read_entry_text(int directory, const char* name, FileText& text) {
  const int fd = openat(directory, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return fd >= 0 && read_text_and_close(fd, text);
}

FileText read_link_target(const HostPath& path) {
  FileText target;
  if (!path.fits()) return target;
  const ssize_t count = readlink(path.c_str(), target.chars, FileText::CAPACITY);
  if (count > 0) target.length = static_cast<int>(count);
  return target;
}

std::optional<std::uint64_t> parse_number(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  unsigned base = 10;
  if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
    base = 16;
    at += 2;
  }
  std::uint64_t value = 0;
  bool any_digit = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      break;
    }
    // Tested before multiplying, which would wrap. In decimal, 1844674407370955161 may still take
    // the digit 5, giving UINT64_MAX, but not 6.
    if (value > (UINT64_MAX - digit) / base) return std::nullopt;
    value = value * base + digit;
    any_digit = true;
  }
  if (!any_digit) return std::nullopt;
  return value;
}

std::optional<unsigned> parse_index(std::string_view text) {
  // Nine digits give at most 999999999, which fits 32 bits, so the loop needs no overflow test.
  if (text.empty() || text.size() > 9) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

}  // namespace orv::linux_host
