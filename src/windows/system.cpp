// The program's questions answered by Windows.
#include "front/commands/system.h"

#include <windows.h>

#include "windows/console/display.h"
#include "windows/console/fatal_stop.h"
#include "windows/host/readings.h"
#include "windows/host/rules.h"
#include "windows/output/open_file.h"
#include "windows/output/path_names.h"
#include "windows/output/safe_file.h"
#include "windows/output/standard_streams.h"
#include "windows/output/system_error.h"
#include "windows/output/wide.h"
#include "windows/picture/save_picture.h"

namespace orv::commands {

namespace {

using windows_output::to_utf8;
using windows_output::to_wide;

constexpr std::size_t START_OF_FILE_BYTES = 256;
constexpr std::size_t LARGEST_FONT_FILE = 1 << 20;

using windows_output::file_path;
using windows_output::name_of_path;
using windows_output::NamedKind;

// The bytes up to one more than the limit. A pipe whose writer has closed its end is at its
// end: Windows says so by failing the read after the last bytes, which are kept.
OrFault<std::string> read_up_to(HANDLE file, std::size_t limit) {
  std::string bytes;
  char buffer[8192];
  while (bytes.size() <= limit) {
    DWORD count = 0;
    if (ReadFile(file, buffer, sizeof buffer, &count, nullptr) == 0) {
      const DWORD error = GetLastError();
      if (error == ERROR_BROKEN_PIPE) return bytes;
      return because("cannot be read: " + windows_output::system_fault(error).cause);
    }
    if (count == 0) return bytes;
    bytes.append(buffer, count);
  }
  return bytes;
}

std::string start_of_file(const std::string& path) {
  const OrFault<std::string> file = read_named_file(path, START_OF_FILE_BYTES);
  if (!file) return "";
  return file->substr(0, START_OF_FILE_BYTES);
}

}  // namespace

const char* const HOST_ORIGIN = "this Windows host";
const char* const HOST_SYSTEM = "Windows";
// The zip holds the manual pages as HTML beside the program (windows_package.cmake).
const char* const MANUALS =
    "See orvandelmuir.html and orvandelmuir-profile.html beside the program.";
const char* const LICENCE_FILE = "LICENSE.txt beside the program";
const char* const PATH_SEPARATORS = "/\\:";

// A file named is read only where it is a file: a device's name would read the device (or
// wait on it for ever), and a Unix FIFO, which Wine opens for writing too, never ends.
// Standard input is read whatever it is.
OrFault<std::string> read_named_file(const std::string& path, std::size_t limit) {
  const bool standard_input = path == STANDARD_STREAM_PATH;
  if (const windows_output::PathName name = name_of_path(path);
      !standard_input && name.kind != NamedKind::file) {
    return because("is " + name.what + ", not a file");
  }
  // Standard input stays open for whoever else reads it.
  const windows_output::Handle opened(
      standard_input ? INVALID_HANDLE_VALUE
                     : CreateFileW(file_path(path).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  const HANDLE handle = standard_input ? GetStdHandle(STD_INPUT_HANDLE) : opened.get();
  // A file that is not there is said in Windows' own words ("The system cannot find the
  // file specified"), as every other fault is.
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
    const DWORD error = GetLastError();
    const Fault fault = windows_output::system_fault(error);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return fault;
    return because("cannot be read: " + fault.cause);
  }
  const DWORD type = GetFileType(handle);
  if (!standard_input && type == FILE_TYPE_PIPE) {
    return because("is a FIFO, not a file (Wine opens it for writing too, so it never ends)");
  }
  if (!standard_input && type != FILE_TYPE_DISK) return because("is a device, not a file");
  // The file's attributes alone, which Wine answers from the file: the whole of its
  // information (GetFileInformationByHandle) costs it a reading of the volume too.
  FILE_BASIC_INFO information{};
  if (type == FILE_TYPE_DISK &&
      GetFileInformationByHandleEx(handle, FileBasicInfo, &information, sizeof information) != 0 &&
      (information.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return because("is a directory, not a profile");
  }
  return read_up_to(handle, limit);
}

std::string program_folder() {
  std::wstring program(MAX_PATH, L'\0');
  while (true) {
    const DWORD length =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length == 0) return "";
    if (length < program.size()) {
      program.resize(length);
      break;
    }
    program.resize(program.size() * 2);
  }
  const std::size_t separator = program.find_last_of(L"\\/");
  return separator == std::wstring::npos ? "" : to_utf8(program.substr(0, separator));
}

bool for_each_file_start(
    const std::string& folder, std::string_view suffix,
    const std::function<void(std::string_view name, std::string_view start)>& visit) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(to_wide(folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
      continue;
    const std::string name = to_utf8(found.cFileName);
    if (name.ends_with(suffix)) visit(name, start_of_file(folder + "\\" + name));
  } while (FindNextFileW(search, &found) != 0);
  FindClose(search);
  return true;
}

bool is_regular_file(const std::string& path) {
  if (name_of_path(path).kind != NamedKind::file) return false;
  const DWORD attributes = GetFileAttributesW(file_path(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool is_folder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(to_wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A Windows program's files are beside it: the system keeps none of its own for it.
std::vector<std::string> system_program_folders() {
  return {};
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == STANDARD_STREAM_PATH || b == STANDARD_STREAM_PATH) return a == b;
  return windows_output::same_file(a, b);
}

bool output_is_terminal(const std::string& path) {
  if (path != STANDARD_STREAM_PATH) return name_of_path(path).kind == NamedKind::console;
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

Machine host_machine() {
  return windows_host::machine_of(windows_host::read_host());
}

std::optional<Fault> print_whole(std::string_view text) {
  return windows_output::write_whole(GetStdHandle(STD_OUTPUT_HANDLE), text);
}

std::optional<Fault> show_screen(const simulated::Screen& screen,
                                 const terminal::Presentation& presentation,
                                 terminal::ScreenEnding ending) {
  return windows_console::present_screen(screen, presentation, ending);
}

std::optional<Fault> standard_output_fault(const RunInputs& inputs) {
  return windows_output::standard_output_fault(input_files<windows_output::InputFile>(inputs));
}

std::optional<Fault> write_file_safely(const std::string& path, std::string_view bytes,
                                       const RunInputs& inputs) {
  if (path == STANDARD_STREAM_PATH) {
    return windows_output::write_whole(GetStdHandle(STD_OUTPUT_HANDLE), bytes);
  }
  return windows_output::write_file_safely(path, bytes,
                                           input_files<windows_output::InputFile>(inputs));
}

// The font named, else the one for the adapter's cells shipped beside the program.
std::string picture_font(const char* named, Adapter adapter, std::uint8_t video_mode) {
  if (named != nullptr && *named != '\0') return named;
  const std::string shipped =
      program_folder() + "\\" + windows_picture::shipped_font_name(adapter, video_mode);
  return is_regular_file(shipped) ? shipped : "";
}

std::optional<Fault> save_picture(const simulated::Screen& screen, Adapter adapter,
                                  MonitorKind monitor, const std::string& path,
                                  const std::string& font_path, const RunInputs& inputs) {
  const windows_picture::FontFile font{
      font_path, font_path.empty() ? std::string() : read_named_file(font_path, LARGEST_FONT_FILE)};
  return windows_picture::save_picture(screen, adapter, monitor, path, font,
                                       input_files<windows_output::InputFile>(inputs));
}

void finish_fatal_stop(std::uint8_t error_number, std::string_view message) {
  windows_console::finish_fatal_stop(error_number, message);
}

}  // namespace orv::commands
