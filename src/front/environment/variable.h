#pragma once

#include <string>

namespace orv::environment {

// The value of the process's environment variable, or "" when it is not set.
std::string variable(const char* name);

}  // namespace orv::environment
