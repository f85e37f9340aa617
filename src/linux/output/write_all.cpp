#include "linux/output/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace orv::linux_output {

std::optional<Fault> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      continue;
    }
    if (count == 0) return errno_fault(EIO);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno_fault(errno);
    pollfd room = {fd, POLLOUT, 0};
    if (poll(&room, 1, -1) < 0 && errno != EINTR) return errno_fault(errno);
  }
  return std::nullopt;
}

}  // namespace orv::linux_output
