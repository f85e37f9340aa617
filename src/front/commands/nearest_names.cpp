#include "front/commands/nearest_names.h"

#include <algorithm>

namespace orv::commands {

namespace {

constexpr std::size_t MOST_SUGGESTIONS = 3;

// The distance from the typed text to the nearest beginning of the name (the whole name
// included), so that a name typed short is as near as the same name typed whole.
int distance_to_beginning(std::string_view typed, std::string_view name) {
  int nearest = edit_distance(typed, name);
  for (std::size_t length = 1; length < name.size(); ++length) {
    nearest = std::min(nearest, edit_distance(typed, name.substr(0, length)));
  }
  return nearest;
}

}  // namespace

int edit_distance(std::string_view from, std::string_view to) {
  // Three rows of the distance table: two rows back, the last row, this row.
  const std::size_t width = to.size() + 1;
  std::vector<int> before(width), last(width), row(width);
  for (std::size_t j = 0; j < width; ++j) last[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= from.size(); ++i) {
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j < width; ++j) {
      const int substitution = last[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1);
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, substitution});
      if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[to.size()];
}

std::vector<std::string> nearest_names(std::string_view typed,
                                       const std::vector<std::string>& names) {
  std::vector<std::string> nearest;
  if (typed.empty()) return nearest;
  for (const std::string& name : names) {
    if (name.starts_with(typed) && nearest.size() < MOST_SUGGESTIONS) nearest.push_back(name);
  }
  if (!nearest.empty()) return nearest;
  int least = static_cast<int>(typed.size()) / 3;
  for (const std::string& name : names) {
    const int distance = distance_to_beginning(typed, name);
    if (distance > least) continue;
    if (distance < least) nearest.clear();
    least = distance;
    if (nearest.size() < MOST_SUGGESTIONS) nearest.push_back(name);
  }
  return nearest;
}

}  // namespace orv::commands
