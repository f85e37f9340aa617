#include "linux/output/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "linux/output/write_all.h"

namespace orv::linux_output {

namespace {

bool g_closed_at_start[3] = {false, false, false};

}  // namespace

void prepare_standard_streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    g_closed_at_start[fd] = true;
    const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
  signal(SIGXFSZ, SIG_IGN);
}

bool closed_at_start(int fd) {
  return fd >= STDIN_FILENO && fd <= STDERR_FILENO && g_closed_at_start[fd];
}

void report_output_failure(std::string_view output, int error) {
  std::fprintf(stderr, "orvandelmuir: cannot write %.*s: %s\n", static_cast<int>(output.size()),
               output.data(), cause(error).c_str());
}

bool print_whole(std::string_view output, std::string_view text) {
  const int error = write_all(STDOUT_FILENO, text);
  if (error != 0) report_output_failure(output, error);
  return error == 0;
}

}  // namespace orv::linux_output
