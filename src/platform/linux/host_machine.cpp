#include "platform/linux/host_machine.h"

#include "platform/linux/host_readings.h"
#include "platform/linux/host_rules.h"

namespace orv::linux_host {

profile::Machine describe_host(const char* root, bool monochrome_terminal) {
  return machine_of(read_host(root), monochrome_terminal);
}

}  // namespace orv::linux_host
