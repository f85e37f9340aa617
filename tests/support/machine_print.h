#pragma once

#include <ostream>

#include "machine/machine.h"

namespace orv {

// GoogleTest shows a Machine in a failed expectation as its profile, key by key.
void PrintTo(const Machine& machine, std::ostream* out);

}  // namespace orv
