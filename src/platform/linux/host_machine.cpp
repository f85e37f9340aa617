#include "platform/linux/host_machine.h"

#include <ctime>

namespace orv::linux_host {

profile::Machine describe_host(const char* /*root*/) {
  profile::Machine machine;
  machine.equipment_low = 0x01;
  machine.ega_info = 0x60;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  machine.date = profile::CalendarDate{static_cast<std::uint16_t>(local.tm_year + 1900),
                                       static_cast<std::uint8_t>(local.tm_mon + 1),
                                       static_cast<std::uint8_t>(local.tm_mday)};
  return machine;
}

}  // namespace orv::linux_host
