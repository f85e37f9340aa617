#include "support/source_files.h"

#include <cstdlib>
#include <stdexcept>

#include "support/program_run.h"

namespace orv::testing {

std::string source_path(const std::string& relative) {
  const char* source = std::getenv("ORV_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/" + relative;
}

std::string read_source_file(const std::string& relative) {
  std::string text = read_file(source_path(relative));
  if (text.empty()) throw std::runtime_error("cannot read " + source_path(relative));
  return text;
}

}  // namespace orv::testing
