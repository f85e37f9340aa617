#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// An option's value matched against the words it takes the way GNU tools match one: the
// whole word, or a beginning of words that all mean the same choice ("n" of never, no and
// none).
namespace orv::cli {

template <typename Choice>
struct ValueWord {
  std::string_view word;
  Choice choice;
};

enum class Match { found, ambiguous, invalid };

template <typename Choice>
struct Matched {
  Match match = Match::invalid;
  Choice choice{};
  std::vector<std::string_view> words;  // for an ambiguous value, the words it begins
};

// "a", "a or b", "a, b or c".
std::string word_list(std::span<const std::string_view> words);

template <typename Choice>
Matched<Choice> match_value(std::string_view value, std::span<const ValueWord<Choice>> words) {
  Matched<Choice> matched;
  for (const ValueWord<Choice>& known : words) {
    if (known.word == value) return Matched<Choice>{Match::found, known.choice, {}};
  }
  for (const ValueWord<Choice>& known : words) {
    if (value.empty() || !known.word.starts_with(value)) continue;
    if (matched.words.empty()) {
      matched.match = Match::found;
      matched.choice = known.choice;
    } else if (known.choice != matched.choice) {
      matched.match = Match::ambiguous;
    }
    matched.words.push_back(known.word);
  }
  return matched;
}

}  // namespace orv::cli
