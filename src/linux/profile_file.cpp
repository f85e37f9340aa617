#include "linux/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "escaping/printable.h"
#include "front/host/local_date.h"

namespace orv::linux_program {

namespace {

profile::ProfileResult file_fault(const std::string& message) {
  return profile::ProfileResult{std::nullopt, profile::ProfileFault{0, message}};
}

std::string cannot_read(int error) {
  return std::string("cannot be read: ") + std::strerror(error);
}

// The file's bytes, up to one more than the limit so that a larger file shows as such.
std::optional<std::string> read_all(int fd, int& error) {
  std::string text;
  char buffer[8192];
  while (text.size() <= MAX_PROFILE_BYTES) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) return text;
    if (count < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

// Memory ran out while the profile was read. What was taken is free again, so the fault
// line can most likely still be built; where even that fails, it goes without the path.
void report_out_of_memory(const std::string& path) {
  try {
    const std::string line =
        fault_report(path, profile::ProfileFault{0, "out of memory reading the profile"});
    std::fprintf(stderr, "%s\n", line.c_str());
  } catch (const std::bad_alloc&) {
    std::fputs("orvandelmuir: out of memory reading the profile\n", stderr);
  }
}

}  // namespace

profile::ProfileResult load_profile(const std::string& path, const CalendarDate& today) {
  // Non-blocking, so that opening a pipe without a writer cannot wait.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return file_fault(errno == ENOENT ? "no such file" : cannot_read(errno));
  }
  struct stat status {};
  std::optional<std::string> text;
  int error = 0;
  if (fstat(fd, &status) != 0) {
    error = errno;
  } else if (S_ISREG(status.st_mode)) {
    text = read_all(fd, error);
  }
  close(fd);
  if (error != 0) return file_fault(cannot_read(error));
  if (S_ISDIR(status.st_mode)) return file_fault("is a directory, not a profile");
  if (!S_ISREG(status.st_mode)) return file_fault("is not a regular file");
  if (text->size() > MAX_PROFILE_BYTES) {
    return file_fault("larger than " + std::to_string(MAX_PROFILE_BYTES) + " bytes");
  }
  return profile::parse_profile(*text, today);
}

std::string fault_report(const std::string& path, const profile::ProfileFault& fault) {
  const std::string shown_path = printable(path);
  const std::string place =
      fault.line > 0 ? shown_path + ":" + std::to_string(fault.line) : shown_path;
  return "orvandelmuir: " + place + ": " + fault.message;
}

CalendarDate local_date_today() {
  return host::clock_date_of(host::read_local_date());
}

std::optional<Machine> load_machine_or_report(const std::string& path) {
  try {
    profile::ProfileResult result = load_profile(path, local_date_today());
    if (!result.machine) std::fprintf(stderr, "%s\n", fault_report(path, result.fault).c_str());
    return result.machine;
  } catch (const std::bad_alloc&) {
    report_out_of_memory(path);
    return std::nullopt;
  }
}

}  // namespace orv::linux_program
