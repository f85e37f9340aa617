#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "machine/answers.h"

// The monitor a PC's adapter drives: how its screen looks, never what its report says.
namespace orv {

// A colour display; a monochrome one by the colour of its phosphor; or a laptop's liquid
// crystal display, which darkens a pale panel.
enum class MonitorKind : std::uint8_t { colour, green, amber, white, lcd };

// The words that name the monitor kinds, in a profile and on the command line.
inline constexpr std::array<std::pair<std::string_view, MonitorKind>, 5> MONITOR_WORDS = {{
    {"colour", MonitorKind::colour},
    {"green", MonitorKind::green},
    {"amber", MonitorKind::amber},
    {"white", MonitorKind::white},
    {"lcd", MonitorKind::lcd},
}};

// The monitor an adapter comes with where nothing else is said: the monochrome adapter's
// green IBM 5151, a colour display for every other.
constexpr MonitorKind default_monitor(Adapter adapter) {
  return adapter == Adapter::mda ? MonitorKind::green : MonitorKind::colour;
}

}  // namespace orv
