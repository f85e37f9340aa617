/*
 * Reads the host below root and builds the simulated machine from the readings and the
 * monochrome_terminal flag.
 */
#include "platform/linux/host/machine.h"

#include "platform/linux/host/readings.h"
#include "platform/linux/host/rules.h"

namespace orv::linux_host {

simulated::Machine describe_host(const char* root, bool monochrome_terminal) {
  return machine_of(read_host(root), monochrome_terminal);
}

}  // namespace orv::linux_host
