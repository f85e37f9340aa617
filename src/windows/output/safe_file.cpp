#include "windows/output/safe_file.h"

#include <windows.h>

#include <optional>

#include "base/text_digits.h"
#include "windows/output/standard_streams.h"
#include "windows/output/system_error.h"
#include "windows/text/wide.h"

namespace orv::windows_output {

namespace {

using windows_text::to_wide;

std::string cause(DWORD error) {
  return system_error_text(error);
}

// Closes the handle when it ends.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (is_open()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closes now; false when the close itself failed.
  bool close() {
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

struct FileIdentity {
  DWORD volume = 0;
  DWORD index_high = 0;
  DWORD index_low = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identity_of(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(handle, &information) == 0) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                      information.nFileIndexLow};
}

// The file at path opened to be looked at, not read or written (folders too).
Handle open_to_inspect(const std::wstring& path) {
  return Handle(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

std::optional<FileIdentity> identity_of_path(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const Handle file = open_to_inspect(to_wide(path));
  if (!file.is_open()) return std::nullopt;
  return identity_of(file.get());
}

std::optional<std::string> standard_stream_fault(const FileIdentity& target) {
  const std::optional<FileIdentity> input = identity_of(GetStdHandle(STD_INPUT_HANDLE));
  if (input && *input == target) return "is the file standard input comes from";
  const std::optional<FileIdentity> output = identity_of(GetStdHandle(STD_OUTPUT_HANDLE));
  if (output && *output == target) return "is the file standard output goes to";
  const std::optional<FileIdentity> error = identity_of(GetStdHandle(STD_ERROR_HANDLE));
  if (error && *error == target) return "is the file standard error goes to";
  return std::nullopt;
}

std::string write_directly(const std::wstring& path, std::string_view bytes) {
  Handle device(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr));
  if (!device.is_open()) return cause(GetLastError());
  const DWORD error = write_whole(device.get(), bytes);
  return error == 0 ? "" : cause(error);
}

std::wstring folder_of(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/:");
  if (separator == std::wstring::npos) return L".";
  if (path[separator] == L':') return path.substr(0, separator + 1);  // "C:name": C:'s folder
  return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

// A name for the temporary file that no other writer picks by chance.
std::wstring temporary_name(const std::wstring& folder, unsigned attempt) {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  const unsigned long long mixed =
      (static_cast<unsigned long long>(counter.QuadPart) ^
       (static_cast<unsigned long long>(GetCurrentProcessId()) << 32)) *
          0x9E3779B97F4A7C15ull +
      attempt;
  std::wstring name = folder;
  if (name.back() != L'\\' && name.back() != L'/' && name.back() != L':') name += L'\\';
  name += L".orvandelmuir-";
  for (int shift = 0; shift < 48; shift += 4) {
    name += static_cast<wchar_t>(hex_digit(static_cast<unsigned>(mixed >> shift)));
  }
  return name + L".tmp";
}

DWORD write_and_flush(HANDLE file, std::string_view bytes) {
  const DWORD error = write_whole(file, bytes);
  if (error != 0) return error;
  return FlushFileBuffers(file) != 0 ? 0 : GetLastError();
}

// Puts the complete temporary file in the target's place; an existing target keeps its
// attributes and security (ReplaceFile), a new one is the temporary file renamed.
DWORD put_in_place(const std::wstring& temporary, const std::wstring& path, bool target_exists) {
  if (target_exists && ReplaceFileW(path.c_str(), temporary.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0) {
    return 0;
  }
  if (MoveFileExW(temporary.c_str(), path.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
    return 0;
  }
  return GetLastError();
}

std::string replace_whole(const std::wstring& path, std::string_view bytes, bool target_exists) {
  const std::wstring folder = folder_of(path);
  std::wstring temporary;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (unsigned attempt = 0; created == INVALID_HANDLE_VALUE && attempt < 16; ++attempt) {
    temporary = temporary_name(folder, attempt);
    created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
      return cause(GetLastError());
    }
  }
  if (created == INVALID_HANDLE_VALUE) return cause(ERROR_FILE_EXISTS);
  Handle file(created);
  DWORD error = write_and_flush(file.get(), bytes);
  if (!file.close() && error == 0) error = GetLastError();
  if (error == 0) error = put_in_place(temporary, path, target_exists);
  if (error != 0) {
    DeleteFileW(temporary.c_str());
    return cause(error);
  }
  return "";
}

// What stands at a path before it is written: nothing, a file, a folder or something else
// (a device, a pipe); an error other than "not found" is a fault at once.
struct Target {
  DWORD error = 0;
  bool exists = false;
  bool is_disk_file = false;
  bool is_folder = false;
  std::optional<FileIdentity> identity;
};

Target inspect(const std::wstring& path) {
  const Handle file = open_to_inspect(path);
  Target target;
  if (!file.is_open()) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) target.error = error;
    return target;
  }
  target.exists = true;
  target.is_disk_file = GetFileType(file.get()) == FILE_TYPE_DISK;
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(file.get(), &information) != 0) {
    target.is_folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    target.identity = FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                                   information.nFileIndexLow};
  }
  return target;
}

}  // namespace

std::string write_file_safely(const std::string& path, std::string_view bytes,
                              const std::vector<InputFile>& inputs) {
  if (path.empty()) return cause(ERROR_PATH_NOT_FOUND);
  const std::wstring wide_path = to_wide(path);
  if (wide_path.back() == L'\\' || wide_path.back() == L'/') return "is a folder, not a file";
  const Target target = inspect(wide_path);
  if (target.error != 0) return cause(target.error);
  if (!target.exists) return replace_whole(wide_path, bytes, false);
  for (const InputFile& input : inputs) {
    if (target.identity && target.identity == identity_of_path(input.path)) {
      return "is " + input.role;
    }
  }
  if (!target.is_disk_file) return write_directly(wide_path, bytes);
  if (target.is_folder) return "is a folder, not a file";
  if (target.identity) {
    if (std::optional<std::string> fault = standard_stream_fault(*target.identity)) return *fault;
  }
  return replace_whole(wide_path, bytes, true);
}

std::string standard_output_fault(const std::vector<InputFile>& inputs) {
  const std::optional<FileIdentity> output = identity_of(GetStdHandle(STD_OUTPUT_HANDLE));
  if (!output) return "";
  for (const InputFile& input : inputs) {
    if (identity_of_path(input.path) == output) return "standard output goes to " + input.role;
  }
  return "";
}

}  // namespace orv::windows_output
