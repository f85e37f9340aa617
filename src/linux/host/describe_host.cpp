/*
 * Reads the host below root and turns the readings into a Machine.
 */
#include "linux/host/describe_host.h"

#include "linux/host/readings.h"
#include "linux/host/rules.h"

namespace orv::linux_host {

Machine describe_host(const char* root) {
  return machine_of(read_host(root));
}

}  // namespace orv::linux_host
