#pragma once

#include <windows.h>

#include <string>

#include "windows/output/file_identity.h"

// Files as the output rules and the inputs' reading look at them.
namespace orv::windows_output {

// Closes the handle when it ends.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle == nullptr ? INVALID_HANDLE_VALUE : handle) {}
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

// The path (UTF-8) as Windows' file functions take it: in the \\?\ form where its full path
// is too long for them otherwise (MAX_PATH, less the room a folder keeps for a file's
// name), as typed elsewhere.
std::wstring file_path(const std::string& path);

// A full path as the file functions take it: in the \\?\ form where it is too long for
// them otherwise.
std::wstring long_form(const std::wstring& full);

// Names in capitals, as Windows compares them.
std::wstring in_capitals(std::wstring text);

// The path made whole (its folders resolved, "\" between them) and in capitals, as Windows
// compares names; as typed where Windows cannot make it whole.
std::wstring full_path_in_capitals(const std::wstring& path);

// The file or folder at path opened to be looked at, neither read nor written: what a link
// leads to, or with follow_links false, the link itself.
Handle open_to_inspect(const std::wstring& path, bool follow_links = true);

// What Windows says of the open file that tells which file it is.
FileIdentity identity_of(HANDLE handle);

// The paths (UTF-8) name one file: the same full path, one existing file, or one name in
// one folder where the file is not there yet. Names that are devices are the same where
// they are one device.
bool same_file(const std::string& a, const std::string& b);

}  // namespace orv::windows_output
