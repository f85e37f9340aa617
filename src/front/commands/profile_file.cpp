#include "front/commands/profile_file.h"

#include <new>

#include "front/commands/system.h"
#include "front/host/local_date.h"
#include "message/printable.h"

namespace orv::commands {

profile::ProfileResult load_profile(const std::string& path, const CalendarDate& today) {
  OrFault<std::string> file = read_named_file(path, MAX_PROFILE_BYTES);
  if (!file) return file.fault();
  if (file->size() > MAX_PROFILE_BYTES) {
    return because("larger than " + std::to_string(MAX_PROFILE_BYTES) + " bytes");
  }
  return profile::parse_profile(*file, today);
}

std::string profile_name(const std::string& path) {
  return path == STANDARD_STREAM_PATH ? "standard input" : printable(path);
}

CalendarDate local_date_today() {
  return host::clock_date_of(host::read_local_date());
}

OrFault<Machine> load_machine(const std::string& path) {
  Fault fault;
  try {
    profile::ProfileResult result = load_profile(path, local_date_today());
    if (result) return result;
    fault = result.fault();
  } catch (const std::bad_alloc&) {
    // What the reading took is free again, so the fault can most likely still be built.
    fault = because("out of memory reading the profile");
  }
  fault.name = profile_name(path);
  return fault;
}

}  // namespace orv::commands
