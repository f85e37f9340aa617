/*
 * Copies a variable's text out of the process environment, so later changes there leave the result
 * alone.
 */
#include "front/terminal/environment.h"

#include <cstdlib>

namespace orv::terminal {

std::string environment_variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace orv::terminal
