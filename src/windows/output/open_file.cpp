#include "windows/output/open_file.h"

#include <cstring>

#include "windows/output/path_names.h"
#include "windows/output/wide.h"

namespace orv::windows_output {

namespace {

// Room a folder's path keeps for a file's name: CreateDirectory's own limit.
constexpr std::size_t LONGEST_SHORT_PATH = MAX_PATH - 12;

std::wstring full_path(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  return full;
}

std::string final_path_of(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                           FILE_NAME_NORMALIZED);
  if (length >= path.size()) {
    path.resize(length);
    length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                       FILE_NAME_NORMALIZED);
  }
  if (length == 0 || length >= path.size()) return "";
  path.resize(length);
  return to_utf8(in_capitals(std::move(path)));
}

// The folder a full path's last name is in, and that name.
struct FolderAndName {
  std::wstring folder;
  std::wstring name;
};

FolderAndName split(const std::wstring& full) {
  const std::size_t separator = full.find_last_of(L'\\');
  if (separator == std::wstring::npos) return {L".", full};
  return {full.substr(0, separator + 1), full.substr(separator + 1)};
}

bool one_open_file(const std::wstring& full_a, const std::wstring& full_b) {
  const Handle first = open_to_inspect(long_form(full_a));
  const Handle second = open_to_inspect(long_form(full_b));
  return first.is_open() && second.is_open() &&
         sameness(identity_of(first.get()), identity_of(second.get())) == Sameness::same;
}

}  // namespace

std::wstring long_form(const std::wstring& full) {
  if (full.size() < LONGEST_SHORT_PATH || full.starts_with(L"\\\\?\\") ||
      full.starts_with(L"\\\\.\\")) {
    return full;
  }
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::wstring file_path(const std::string& path) {
  const std::wstring wide = to_wide(path);
  if (name_of_path(path).kind != NamedKind::file) return wide;
  const std::wstring full = full_path(wide);
  return full.size() < LONGEST_SHORT_PATH ? wide : long_form(full);
}

// The file system's casing, which no locale changes, from kernel32: CharUpperBuff would
// load user32, and under Wine the graphics with it. Into a buffer of its own, as the
// mapping's source and destination are not documented to be one.
std::wstring in_capitals(std::wstring text) {
  if (text.empty()) return text;
  const int length = static_cast<int>(text.size());
  std::wstring capitals(text.size(), L'\0');
  const int mapped = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.data(), length,
                                   capitals.data(), length, nullptr, nullptr, 0);
  return mapped == length ? capitals : text;
}

std::wstring full_path_in_capitals(const std::wstring& path) {
  return in_capitals(full_path(path));
}

Handle open_to_inspect(const std::wstring& path, bool follow_links) {
  const DWORD flags =
      FILE_FLAG_BACKUP_SEMANTICS | (follow_links ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  return Handle(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, flags, nullptr));
}

FileIdentity identity_of(HANDLE handle) {
  FileIdentity identity;
  FILE_ID_INFO id{};
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id) != 0) {
    FileIndex index;
    std::memcpy(&index.low, id.FileId.Identifier, sizeof index.low);
    std::memcpy(&index.high, id.FileId.Identifier + sizeof index.low, sizeof index.high);
    identity.index = index;
    if (id.VolumeSerialNumber != 0) identity.volume = id.VolumeSerialNumber;
  } else if (GetFileInformationByHandle(handle, &information) != 0) {
    identity.index = FileIndex{0, static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 |
                                      information.nFileIndexLow};
    identity.volume = information.dwVolumeSerialNumber;
  }
  identity.final_path = final_path_of(handle);
  return identity;
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const PathName first = name_of_path(a);
  const PathName second = name_of_path(b);
  const std::wstring full_a = full_path_in_capitals(to_wide(a));
  const std::wstring full_b = full_path_in_capitals(to_wide(b));
  if (first.kind != NamedKind::file || second.kind != NamedKind::file) {
    if (first.kind != second.kind || first.what != second.what) return false;
    return (first.kind != NamedKind::pipe && first.kind != NamedKind::device) || full_a == full_b;
  }
  if (full_a == full_b || one_open_file(full_a, full_b)) return true;
  const FolderAndName in_a = split(full_a);
  const FolderAndName in_b = split(full_b);
  return in_a.name == in_b.name && one_open_file(in_a.folder, in_b.folder);
}

}  // namespace orv::windows_output
