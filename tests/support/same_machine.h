#pragma once

#include "platform/simulated/machine.h"

namespace orv::testing {

// Expects the two machines to agree in every field.
void expect_same_machine(const simulated::Machine& actual, const simulated::Machine& expected);

}  // namespace orv::testing
