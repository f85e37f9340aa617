#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Whether two open files are one, by what Windows answers of each: plain code, built on
// every system so that the rules are tested in-process on Linux too.
namespace orv::windows_output {

// What Windows says of an open file that tells which file it is; each part is missing where
// Windows does not answer (Wine answers neither the volume nor the final path of a handle
// it inherited from a Unix shell, only the file's index).
struct FileIndex {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  bool operator==(const FileIndex&) const = default;
};

struct FileIdentity {
  std::optional<std::uint64_t> volume;  // the volume's serial number
  std::optional<FileIndex> index;       // the file's index on its volume
  std::string final_path;               // GetFinalPathNameByHandle's, in capitals; "" unknown
};

enum class Sameness { same, different, unknown };

// Two files are one where their indexes are equal on volumes that are not told apart, and
// where no index is known for both, where their final paths are equal; unknown where
// neither is known for both. An index alone that is equal is taken for the same file: a
// write refused by mistake loses nothing.
Sameness sameness(const FileIdentity& a, const FileIdentity& b);

}  // namespace orv::windows_output
