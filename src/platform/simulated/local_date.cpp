#include "platform/simulated/local_date.h"

#include <ctime>

namespace orv::simulated {

std::optional<LocalDate> read_local_date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    return std::nullopt;
  }
  return LocalDate{local.tm_year + 1900L, local.tm_mon + 1, local.tm_mday};
}

}  // namespace orv::simulated
