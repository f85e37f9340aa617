#include "profile/writer.h"

#include <string_view>

#include "base/calendar.h"
#include "profile/key_lines.h"
#include "profile/schema.h"

namespace orv::profile {

namespace {

// A clock outside the years DOS keeps (a host's) cannot be a profile's date; a profile
// without one runs on today's date, as the machine did.
bool holds_dos_date(const Machine& machine) {
  return is_dos_date(machine.date.year, machine.date.month, machine.date.day);
}

}  // namespace

std::string profile_text(const Machine& machine, const std::vector<std::string>& comment_lines) {
  std::string text;
  for (const std::string& line : comment_lines) text += "# " + line + "\n";
  if (!comment_lines.empty()) text += "\n";
  for (int key = 0; key < PROFILE_KEY_COUNT; ++key) {
    const Text line = key_line(&machine, key);
    // Written as a comment, the line keeps the clock's date for the reader of the profile.
    if (PROFILE_SCHEMA[key].form == FORM_DATE && !holds_dos_date(machine)) text += "# ";
    text += text_view(line);
    text += "\n";
  }
  return text;
}

}  // namespace orv::profile
