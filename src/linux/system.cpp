// The commands' questions answered by Linux.
#include "front/commands/system.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "linux/host/describe_host.h"
#include "linux/host/files.h"
#include "linux/output/output_target.h"
#include "linux/output/safe_file.h"
#include "linux/output/write_all.h"
#include "linux/save_picture.h"
#include "linux/terminal/display.h"
#include "linux/terminal/fatal_stop.h"

namespace orv::commands {

namespace {

Fault cannot_read(int error) {
  return because("cannot be read: " + errno_fault(error).cause);
}

// Reads the file's bytes into text, up to one more than the limit so that a larger file
// shows as such; a failed read leaves its errno in error. A standard input left in
// non-blocking mode is waited for, as a file of its own would be.
void read_all(int fd, std::size_t limit, std::string& text, int& error) {
  char buffer[8192];
  while (text.size() <= limit) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) return;
    if (count < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd readable = {fd, POLLIN, 0};
        poll(&readable, 1, -1);
        continue;
      }
      error = errno;
      return;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

// Where the output rules write "-": standard output, by its /dev name, which they write
// through its descriptor.
std::string output_path(const std::string& path) {
  return path == STANDARD_STREAM_PATH ? "/dev/stdout" : path;
}

// The path with its folder resolved ("./a" and "a" alike), or as given where the folder
// cannot be resolved.
std::string with_folder_resolved(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  char* real = realpath(folder.c_str(), nullptr);
  if (real == nullptr) return path;
  const std::string result = std::string(real) + "/" + path.substr(slash + 1);
  std::free(real);
  return result;
}

bool is_regular_entry(int directory, const dirent64& entry) {
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return entry.d_type == DT_REG;
  struct stat status {};
  return fstatat(directory, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

const char* const HOST_ORIGIN = "this Linux host";
const char* const HOST_SYSTEM = "Linux";
const char* const MANUALS = "See orvandelmuir(1) and orvandelmuir-profile(5).";
const char* const LICENCE_FILE = "the LICENSE file of the sources";
const char* const PATH_SEPARATORS = "/";

OrFault<std::string> read_named_file(const std::string& path, std::size_t limit) {
  const bool standard_input = path == STANDARD_STREAM_PATH;
  // A FIFO is opened as cat opens it: for the user who named it, waiting for its writer.
  const int fd =
      standard_input ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? because("no such file") : cannot_read(errno);
  struct stat status {};
  std::string bytes;
  int error = 0;
  if (fstat(fd, &status) != 0) {
    error = errno;
  } else if (!S_ISDIR(status.st_mode)) {
    read_all(fd, limit, bytes, error);
  }
  if (!standard_input) close(fd);
  if (error != 0) return cannot_read(error);
  if (S_ISDIR(status.st_mode)) return because("is a directory, not a profile");
  return bytes;
}

// The kernel's link names the program's file with every link of its path resolved: one
// call, where resolving it again would read each folder of the path as a link.
std::string program_folder() {
  char program[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof program) return "";
  const std::string_view path(program, static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash));
}

// The folder's listing says what each entry is; only a link, or an entry of a file system
// that does not say, is looked at. The files are read with the host's small-file reader: no
// stream library is linked for it.
bool for_each_file_start(
    const std::string& folder, std::string_view suffix,
    const std::function<void(std::string_view name, std::string_view start)>& visit) {
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (directory < 0) return false;
  linux_host::FileText start;
  linux_host::for_each_entry_of(directory, [&](const dirent64& entry) {
    const std::string_view name = entry.d_name;
    if (!name.ends_with(suffix) || !is_regular_entry(directory, entry)) return;
    const bool read = linux_host::read_entry_text(directory, entry.d_name, start);
    visit(name, read ? start.view() : "");
  });
  close(directory);
  return true;
}

bool is_regular_file(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool is_folder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<std::string> system_program_folders() {
  return {"/usr/local/bin", "/usr/bin"};
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::string first = output_path(a);
  const std::string second = output_path(b);
  const std::optional<struct stat> first_target = linux_output::output_status(first);
  const std::optional<struct stat> second_target = linux_output::output_status(second);
  if (first_target && second_target) {
    return first_target->st_dev == second_target->st_dev &&
           first_target->st_ino == second_target->st_ino;
  }
  return !first_target && !second_target &&
         with_folder_resolved(first) == with_folder_resolved(second);
}

bool output_is_terminal(const std::string& path) {
  return linux_output::leads_to_terminal(output_path(path));
}

Machine host_machine() {
  return linux_host::describe_host("/");
}

std::optional<Fault> print_whole(std::string_view text) {
  return linux_output::write_all(STDOUT_FILENO, text);
}

std::optional<Fault> show_screen(const simulated::Screen& screen,
                                 const terminal::Presentation& presentation,
                                 terminal::ScreenEnding ending) {
  return ending == terminal::ScreenEnding::message_below_content
             ? linux_terminal::present_screen_before_message(screen, presentation)
             : linux_terminal::present_screen(screen, presentation);
}

std::optional<Fault> standard_output_fault(const RunInputs& inputs) {
  return linux_output::standard_output_fault(input_files<linux_output::InputFile>(inputs));
}

std::optional<Fault> write_file_safely(const std::string& path, std::string_view bytes,
                                       const RunInputs& inputs) {
  return linux_output::write_file_safely(output_path(path), bytes,
                                         input_files<linux_output::InputFile>(inputs));
}

std::string picture_font(const char* named, Adapter adapter, std::uint8_t video_mode) {
  return linux_program::picture_font(named, adapter, video_mode);
}

std::optional<Fault> save_picture(const simulated::Screen& screen, Adapter adapter,
                                  MonitorKind monitor, const std::string& path,
                                  const std::string& font_path, const RunInputs& inputs) {
  return linux_program::save_picture(screen, adapter, monitor, path, font_path, inputs);
}

void finish_fatal_stop(std::uint8_t error_number, std::string_view message) {
  linux_terminal::finish_fatal_stop(error_number, message);
}

}  // namespace orv::commands
