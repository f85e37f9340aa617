#include "linux/output/descriptor_name.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace orv::linux_output {

namespace {

// As many links as the kernel follows in one name.
constexpr int MOST_LINKS = 40;

std::optional<int> number_after(std::string_view path, std::string_view prefix) {
  if (path.size() <= prefix.size() || path.substr(0, prefix.size()) != prefix) {
    return std::nullopt;
  }
  int number = 0;
  for (const char c : path.substr(prefix.size())) {
    if (c < '0' || c > '9' || number > 100000) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::optional<int> descriptor_of_text(std::string_view path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  const std::string own_folder = "/proc/" + std::to_string(getpid()) + "/fd/";
  for (const std::string_view prefix :
       {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
        std::string_view("/proc/thread-self/fd/"), std::string_view(own_folder)}) {
    if (const std::optional<int> number = number_after(path, prefix)) return number;
  }
  return std::nullopt;
}

// Where the link at path points, as a name that can be looked up from here.
std::optional<std::string> link_target(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), target, sizeof target);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return std::nullopt;
  std::string next(target, static_cast<std::size_t>(length));
  if (next.front() == '/') return next;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
}

}  // namespace

std::optional<int> descriptor_named(const std::string& path) {
  std::string name = path;
  for (int hop = 0; hop <= MOST_LINKS; ++hop) {
    if (const std::optional<int> descriptor = descriptor_of_text(name)) return descriptor;
    struct stat status = {};
    if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
    std::optional<std::string> next = link_target(name);
    if (!next) return std::nullopt;
    name = std::move(*next);
  }
  return std::nullopt;
}

}  // namespace orv::linux_output
