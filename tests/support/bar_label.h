#pragma once

#include <string>

namespace orv::testing {

// The label the colour bar panel writes for bar n: "Color", two spaces, n right-aligned
// in two places, a space.
inline std::string bar_label(int n) {
  return "Color  " + std::string(n < 10 ? " " : "") + std::to_string(n) + " ";
}

}  // namespace orv::testing
