#include "windows/output/safe_file.h"

#include <windows.h>

#include <optional>

#include "base/text_digits.h"
#include "windows/output/open_file.h"
#include "windows/output/path_names.h"
#include "windows/output/standard_streams.h"
#include "windows/output/system_error.h"
#include "windows/output/wide.h"

namespace orv::windows_output {

namespace {

// Why the target may not be written over a file of the run (what: "the profile being
// read"), by how sure Windows is that they are one; nothing when it may.
std::optional<Fault> sameness_fault(Sameness sameness, const std::string& what) {
  if (sameness == Sameness::same) return because("is " + what);
  if (sameness == Sameness::unknown)
    return because("may be " + what + " (Windows does not say which file that is)");
  return std::nullopt;
}

const struct {
  DWORD handle;
  const char* file;
} STANDARD_STREAMS[] = {
    {STD_INPUT_HANDLE, "the file standard input comes from"},
    {STD_OUTPUT_HANDLE, "the file standard output goes to"},
    {STD_ERROR_HANDLE, "the file standard error goes to"},
};

// A standard stream's file, or an invalid handle where the stream is no file (a console, a
// pipe, NUL) or is not there.
HANDLE standard_file(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return INVALID_HANDLE_VALUE;
  return GetFileType(handle) == FILE_TYPE_DISK ? handle : INVALID_HANDLE_VALUE;
}

std::optional<Fault> standard_stream_fault(const FileIdentity& target) {
  for (const auto& stream : STANDARD_STREAMS) {
    const HANDLE file = standard_file(stream.handle);
    if (file == INVALID_HANDLE_VALUE) continue;
    if (auto fault = sameness_fault(sameness(identity_of(file), target), stream.file)) {
      return fault;
    }
  }
  return std::nullopt;
}

std::optional<FileIdentity> identity_of_path(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const Handle file = open_to_inspect(file_path(path));
  if (!file.is_open()) return std::nullopt;
  return identity_of(file.get());
}

std::optional<Fault> input_fault(const FileIdentity& target, const std::vector<InputFile>& inputs) {
  for (const InputFile& input : inputs) {
    const std::optional<FileIdentity> identity = identity_of_path(input.path);
    if (!identity) continue;
    if (auto fault = sameness_fault(sameness(*identity, target), input.role)) return fault;
  }
  return std::nullopt;
}

// NUL, or a named pipe: the bytes as they come. A pipe that no program serves is nobody's.
std::optional<Fault> write_directly(const std::string& path, std::string_view bytes, bool pipe) {
  Handle device(CreateFileW(to_wide(path).c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                            nullptr));
  if (!device.is_open()) {
    const DWORD error = GetLastError();
    if (pipe && error == ERROR_FILE_NOT_FOUND)
      return because("is a pipe that nobody reads (" + system_fault(error).cause + ")");
    return system_fault(error);
  }
  return write_whole(device.get(), bytes);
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

std::optional<Fault> write_and_flush(HANDLE file, std::string_view bytes) {
  if (std::optional<Fault> fault = write_whole(file, bytes)) return fault;
  if (FlushFileBuffers(file) == 0) return system_fault(GetLastError());
  return std::nullopt;
}

// What the new file takes the place of.
enum class Replacing { nothing, link, file };

// Puts the complete temporary file in the target's place. An old file keeps its attributes
// and security (ReplaceFile; where the file system cannot, a rename); a link, or nothing,
// is renamed over, so that the file a link leads to is never touched: ReplaceFile moves
// what a link leads to on Wine, and is never asked to.
DWORD put_in_place(const std::wstring& temporary, const std::wstring& path, Replacing replacing) {
  if (replacing == Replacing::file) {
    if (ReplaceFileW(path.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr) != 0) {
      return 0;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) return error;
  }
  if (MoveFileExW(temporary.c_str(), path.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
    return 0;
  }
  return GetLastError();
}

std::optional<Fault> replace_whole(const std::wstring& path, std::string_view bytes,
                                   Replacing replacing) {
  const std::wstring folder = folder_of(path);
  std::wstring temporary;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (unsigned attempt = 0; created == INVALID_HANDLE_VALUE && attempt < 16; ++attempt) {
    temporary = temporary_name(folder, attempt);
    created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
      return system_fault(GetLastError());
    }
  }
  if (created == INVALID_HANDLE_VALUE) return system_fault(ERROR_FILE_EXISTS);
  Handle file(created);
  std::optional<Fault> fault = write_and_flush(file.get(), bytes);
  if (!file.close() && !fault) fault = system_fault(GetLastError());
  if (!fault) {
    if (const DWORD error = put_in_place(temporary, path, replacing); error != 0) {
      fault = system_fault(error);
    }
  }
  if (fault) DeleteFileW(temporary.c_str());
  return fault;
}

// What stands at a path before it is written, through any link: nothing, a file, a folder or
// something else (a device, a FIFO); an error other than "not found" is a fault at once.
struct Target {
  DWORD error = 0;
  bool exists = false;
  DWORD type = FILE_TYPE_UNKNOWN;
  DWORD attributes = 0;
  FileIdentity identity;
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
  target.type = GetFileType(file.get());
  FILE_BASIC_INFO basic{};
  if (GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof basic) != 0) {
    target.attributes = basic.FileAttributes;
  }
  target.identity = identity_of(file.get());
  return target;
}

// The name is a link: a reparse point that stands for another name (a symbolic link, a
// junction), or, as Wine shows a Unix symbolic link, an entry whose file is elsewhere: not
// the entry of that name in its folder.
bool is_link(const std::wstring& path, const FileIdentity& target) {
  const Handle entry = open_to_inspect(path, false);
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (entry.is_open() &&
      GetFileInformationByHandleEx(entry.get(), FileAttributeTagInfo, &tag, sizeof tag) != 0 &&
      (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return IsReparseTagNameSurrogate(tag.ReparseTag);
  }
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  const std::wstring full = full_path_in_capitals(path);
  const Handle folder = open_to_inspect(long_form(full.substr(0, full.find_last_of(L'\\') + 1)));
  if (!folder.is_open() || target.final_path.empty()) return false;
  std::string entry_path = identity_of(folder.get()).final_path;
  if (entry_path.empty()) return false;
  if (entry_path.back() != '\\') entry_path += '\\';
  return entry_path + to_utf8(in_capitals(found.cFileName)) != target.final_path;
}

// A file the user may not write is refused, as Windows' own tools refuse it: a read-only
// file (which Wine run by root would otherwise write), or one that cannot be opened to be
// written and deleted (its security, or a program that holds it open and shares it not).
DWORD writable(const std::wstring& path, DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return ERROR_ACCESS_DENIED;
  const Handle file(CreateFileW(path.c_str(), FILE_WRITE_DATA | DELETE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return file.is_open() ? 0 : GetLastError();
}

}  // namespace

std::optional<Fault> write_file_safely(const std::string& path, std::string_view bytes,
                                       const std::vector<InputFile>& inputs) {
  if (path.empty()) return system_fault(ERROR_PATH_NOT_FOUND);
  const PathName name = name_of_path(path);
  if (name.kind == NamedKind::null_device || name.kind == NamedKind::pipe) {
    return write_directly(path, bytes, name.kind == NamedKind::pipe);
  }
  if (name.kind != NamedKind::file) return because("is " + name.what + ", not a file");
  if (path.back() == '\\' || path.back() == '/') return because("is a folder, not a file");
  const std::wstring wide_path = file_path(path);
  const Target target = inspect(wide_path);
  if (target.error != 0) return system_fault(target.error);
  if (!target.exists) return replace_whole(wide_path, bytes, Replacing::nothing);
  if (std::optional<Fault> fault = input_fault(target.identity, inputs)) return fault;
  if (target.type == FILE_TYPE_PIPE) {
    return because(
        "is a FIFO, which Wine opens for reading too, so whether anybody reads it cannot be "
        "told");
  }
  if (target.type != FILE_TYPE_DISK) return because("is a device, not a file");
  if ((target.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return because("is a folder, not a file");
  }
  if (std::optional<Fault> fault = standard_stream_fault(target.identity)) return fault;
  if (is_link(wide_path, target.identity)) {
    return replace_whole(wide_path, bytes, Replacing::link);
  }
  if (const DWORD error = writable(wide_path, target.attributes); error != 0) {
    return system_fault(error);
  }
  return replace_whole(wide_path, bytes, Replacing::file);
}

std::optional<Fault> standard_output_fault(const std::vector<InputFile>& inputs) {
  const HANDLE output = standard_file(STD_OUTPUT_HANDLE);
  if (output == INVALID_HANDLE_VALUE) return std::nullopt;
  const FileIdentity identity = identity_of(output);
  for (const InputFile& input : inputs) {
    const std::optional<FileIdentity> read = identity_of_path(input.path);
    if (!read) continue;
    switch (sameness(identity, *read)) {
      case Sameness::same:
        return because("standard output goes to " + input.role);
      case Sameness::unknown:
        return because("standard output may go to " + input.role +
                       " (Windows does not say which file it goes to)");
      case Sameness::different:
        break;
    }
  }
  return std::nullopt;
}

}  // namespace orv::windows_output
