#pragma once

#include "machine/machine.h"

namespace orv::linux_host {

// The running Linux system presented as the PC it would be. Every file is read below
// root ("/" on a real run, a fixture tree in tests).
Machine describe_host(const char* root);

}  // namespace orv::linux_host
