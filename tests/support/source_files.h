#pragma once

#include <string>

namespace orv::testing {

// A path inside the source tree (ORV_SOURCE_DIR), given relative to its top.
std::string source_path(const std::string& relative);

// The whole text of a file of the source tree; a file that cannot be read (or is empty) is a
// mistake in the test and throws.
std::string read_source_file(const std::string& relative);

}  // namespace orv::testing
