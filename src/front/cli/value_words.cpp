/*
 * Joins words into one phrase for messages, picking each separator by position; no words give an
 * empty string.
 */
#include "front/cli/value_words.h"

namespace orv::cli {

std::string word_list(std::span<const std::string_view> words) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
    list += words[i];
  }
  return list;
}

}  // namespace orv::cli
