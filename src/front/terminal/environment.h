#pragma once

#include <string>

namespace orv::terminal {

// The value of the process's environment variable, or "" when it is not set.
std::string environment_variable(const char* name);

}  // namespace orv::terminal
