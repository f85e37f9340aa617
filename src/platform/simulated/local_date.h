#pragma once

#include <optional>

namespace orv::simulated {

struct LocalDate {
  long year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
};

// Today's date by the local clock and time zone, its year in full; nothing when the clock
// cannot be read.
std::optional<LocalDate> read_local_date();

}  // namespace orv::simulated
