// The commands' questions answered by Linux.
#include "front/commands/system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "linux/host/describe_host.h"
#include "linux/host/files.h"
#include "linux/output/safe_file.h"
#include "linux/output/standard_streams.h"
#include "linux/save_picture.h"
#include "linux/terminal/display.h"
#include "linux/terminal/fatal_stop.h"

namespace orv::commands {

namespace {

std::string cannot_read(int error) {
  return std::string("cannot be read: ") + std::strerror(error);
}

// The file's bytes, up to one more than the limit so that a larger file shows as such.
std::optional<std::string> read_all(int fd, std::size_t limit, int& error) {
  std::string text;
  char buffer[8192];
  while (text.size() <= limit) {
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

// The inputs as the output rules name them in their messages.
std::vector<linux_output::InputFile> input_files(const RunInputs& inputs) {
  std::vector<linux_output::InputFile> files;
  if (!inputs.profile_path.empty())
    files.push_back({inputs.profile_path, "the profile being read"});
  if (!inputs.font_path.empty()) files.push_back({inputs.font_path, "the font of the picture"});
  return files;
}

// The path with every link resolved, or "" when it does not exist.
std::string resolved(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return "";
  std::string result(real);
  std::free(real);
  return result;
}

}  // namespace

const char* const HOST_ORIGIN = "this Linux host";
const char* const PATH_SEPARATORS = "/";

FileBytes read_regular_file(const std::string& path, std::size_t limit) {
  // Non-blocking, so that opening a pipe without a writer cannot wait.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FileBytes{std::nullopt, errno == ENOENT ? "no such file" : cannot_read(errno)};
  struct stat status {};
  std::optional<std::string> text;
  int error = 0;
  if (fstat(fd, &status) != 0) {
    error = errno;
  } else if (S_ISREG(status.st_mode)) {
    text = read_all(fd, limit, error);
  }
  close(fd);
  if (error != 0) return FileBytes{std::nullopt, cannot_read(error)};
  if (S_ISDIR(status.st_mode)) return FileBytes{std::nullopt, "is a directory, not a profile"};
  if (!S_ISREG(status.st_mode)) return FileBytes{std::nullopt, "is not a regular file"};
  return FileBytes{text, ""};
}

// Read with the host's small-file reader: no stream library is linked for it.
std::string start_of_file(const std::string& path) {
  const std::optional<linux_host::FileText> start =
      linux_host::read_file_text(linux_host::HostPath("/", path));
  return start ? std::string(start->view()) : "";
}

std::string program_folder() {
  const std::string program = resolved("/proc/self/exe");
  const std::size_t slash = program.rfind('/');
  return slash == std::string::npos ? "" : program.substr(0, slash);
}

std::vector<std::string> regular_files_in(const std::string& folder) {
  std::vector<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return names;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (is_regular_file(folder + "/" + name)) names.push_back(name);
  }
  closedir(directory);
  return names;
}

bool is_regular_file(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

Machine host_machine() {
  return linux_host::describe_host("/");
}

bool print_whole(std::string_view output, std::string_view text) {
  return linux_output::print_whole(output, text);
}

std::string show_screen(const simulated::Screen& screen, const terminal::Presentation& presentation,
                        terminal::ScreenEnding ending) {
  const int error = ending == terminal::ScreenEnding::message_below_content
                        ? linux_terminal::present_screen_before_message(screen, presentation)
                        : linux_terminal::present_screen(screen, presentation);
  return error == 0 ? "" : std::strerror(error);
}

std::string standard_output_fault(const RunInputs& inputs) {
  return linux_output::standard_output_fault(input_files(inputs));
}

std::string write_file_safely(const std::string& path, std::string_view bytes,
                              const RunInputs& inputs) {
  return linux_output::write_file_safely(path, bytes, input_files(inputs));
}

std::string picture_font(const char* named) {
  return linux_program::picture_font(named);
}

std::string save_picture(const simulated::Screen& screen, monitor::Phosphor phosphor,
                         const std::string& path, const std::string& font_path,
                         const RunInputs& inputs) {
  return linux_program::save_picture(screen, phosphor, path, font_path, input_files(inputs));
}

void finish_fatal_stop(std::uint8_t error_number, std::string_view message) {
  linux_terminal::finish_fatal_stop(error_number, message);
}

}  // namespace orv::commands
