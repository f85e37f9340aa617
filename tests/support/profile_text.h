#pragma once

#include <string>

namespace orv::testing {

// The worked example machine as a profile: the key lines of machines/worked-example.ini,
// its comment and blank lines left out, so that its keys stand one a line in written order.
std::string worked_example_profile();

// The line number of a key in the worked example profile.
int line_of(const std::string& key);

// The worked example profile with the key's line replaced by the given line (kept in
// place, so line numbers stay), or by "key = value".
std::string profile_with_line(const std::string& key, const std::string& line);
std::string profile_with(const std::string& key, const std::string& value);
// The worked example profile with the key's line left out.
std::string profile_without(const std::string& key);

}  // namespace orv::testing
