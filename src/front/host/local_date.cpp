#include "front/host/local_date.h"

#include <algorithm>
#include <cstdint>

namespace orv::host {

namespace {

constexpr long LAST_FOUR_DIGIT_YEAR = 9999;

}  // namespace

CalendarDate date_of(const std::tm& local) {
  const long year = std::clamp(local.tm_year + 1900L, 0L, LAST_FOUR_DIGIT_YEAR);
  return CalendarDate{static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(local.tm_mon + 1),
                      static_cast<std::uint8_t>(local.tm_mday)};
}

std::optional<CalendarDate> read_local_date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    return std::nullopt;
  }
  return date_of(local);
}

CalendarDate clock_date_of(const std::optional<CalendarDate>& local_date) {
  return local_date ? *local_date : first_dos_date();
}

}  // namespace orv::host
