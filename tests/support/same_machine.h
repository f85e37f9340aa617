#pragma once

#include "machine/machine.h"

namespace orv::testing {

// Expects the two machines to agree in every field.
void expect_same_machine(const Machine& actual, const Machine& expected);

}  // namespace orv::testing
