#include "linux/output/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orv::linux_output {

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      continue;
    }
    if (count == 0) return EIO;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    pollfd room = {fd, POLLOUT, 0};
    if (poll(&room, 1, -1) < 0 && errno != EINTR) return errno;
  }
  return 0;
}

std::string cause(int error) {
  return std::strerror(error);
}

}  // namespace orv::linux_output
