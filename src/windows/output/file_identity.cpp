#include "windows/output/file_identity.h"

namespace orv::windows_output {

namespace {

// A volume's serial number as GetFileInformationByHandle gives it: the low 32 bits of the
// 64 that FILE_ID_INFO gives.
std::uint32_t short_serial(std::uint64_t volume) {
  return static_cast<std::uint32_t>(volume);
}

}  // namespace

Sameness sameness(const FileIdentity& a, const FileIdentity& b) {
  const bool paths_known = !a.final_path.empty() && !b.final_path.empty();
  if (a.index && b.index) {
    if (*a.index != *b.index) return Sameness::different;
    if (a.volume && b.volume) {
      return short_serial(*a.volume) == short_serial(*b.volume) ? Sameness::same
                                                                : Sameness::different;
    }
    return Sameness::same;
  }
  if (paths_known) return a.final_path == b.final_path ? Sameness::same : Sameness::different;
  return Sameness::unknown;
}

}  // namespace orv::windows_output
