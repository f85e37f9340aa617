#include "support/source_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::testing {

std::string source_path(const std::string& relative) {
  const char* source = std::getenv("ORV_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/" + relative;
}

std::string read_source_file(const std::string& relative) {
  std::ifstream file(source_path(relative), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + source_path(relative));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace orv::testing
