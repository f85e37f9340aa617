#include "front/environment/variable.h"

#include <cstdlib>

namespace orv::environment {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace orv::environment
