#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names a mistyped one most likely meant, for a "did you mean" hint.
namespace orv::commands {

// The number of single-character insertions, deletions, substitutions and swaps of two
// neighbours that turn one text into the other (the optimal string alignment distance).
int edit_distance(std::string_view from, std::string_view to);

// The names that begin with the typed text when there are any (a name typed short), else
// the names whose nearest beginning is at the least edit distance from it, if that distance
// is at most a third of the typed text's length: further ones are other names, not
// misspellings. At most three, in the order given.
std::vector<std::string> nearest_names(std::string_view typed,
                                       const std::vector<std::string>& names);

}  // namespace orv::commands
