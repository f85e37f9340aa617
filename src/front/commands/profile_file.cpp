#include "front/commands/profile_file.h"

#include <cstdio>
#include <new>

#include "escaping/printable.h"
#include "front/commands/system.h"
#include "front/host/local_date.h"

namespace orv::commands {

namespace {

profile::ProfileResult file_fault(const std::string& message) {
  return profile::ProfileResult{std::nullopt, profile::ProfileFault{0, message}};
}

// Memory ran out while the profile was read. What was taken is free again, so the fault
// line can most likely still be built; where even that fails, it goes without the path.
void report_out_of_memory(const std::string& path) {
  try {
    const std::string line =
        fault_report(path, profile::ProfileFault{0, "out of memory reading the profile"});
    std::fprintf(stderr, "%s\n", line.c_str());
  } catch (const std::bad_alloc&) {
    std::fputs("orvandelmuir: out of memory reading the profile\n", stderr);
  }
}

}  // namespace

profile::ProfileResult load_profile(const std::string& path, const CalendarDate& today) {
  const FileBytes file = read_named_file(path, MAX_PROFILE_BYTES);
  if (!file.bytes) return file_fault(file.fault);
  if (file.bytes->size() > MAX_PROFILE_BYTES) {
    return file_fault("larger than " + std::to_string(MAX_PROFILE_BYTES) + " bytes");
  }
  return profile::parse_profile(*file.bytes, today);
}

std::string profile_name(const std::string& path) {
  return path == STANDARD_STREAM_PATH ? "standard input" : printable(path);
}

std::string fault_report(const std::string& path, const profile::ProfileFault& fault) {
  const std::string shown_path = profile_name(path);
  const std::string place =
      fault.line > 0 ? shown_path + ":" + std::to_string(fault.line) : shown_path;
  return "orvandelmuir: " + place + ": " + fault.message;
}

CalendarDate local_date_today() {
  return host::clock_date_of(host::read_local_date());
}

std::optional<Machine> load_machine_or_report(const std::string& path) {
  try {
    profile::ProfileResult result = load_profile(path, local_date_today());
    if (!result.machine) std::fprintf(stderr, "%s\n", fault_report(path, result.fault).c_str());
    return result.machine;
  } catch (const std::bad_alloc&) {
    report_out_of_memory(path);
    return std::nullopt;
  }
}

}  // namespace orv::commands
