#include "platform/dos/switches.h"

namespace orv::dos {

namespace {

constexpr char SWITCH_MARK = '/';

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

Switches fault(const char* what, const char* start, const char* end) {
  Switches switches;
  switches.request = Request::fault;
  switches.fault = what;
  for (int i = 0; start < end && i < COMMAND_TAIL_CAPACITY; ++i) switches.argument[i] = *start++;
  return switches;
}

}  // namespace

Switches read_switches(const char* tail, int length) {
  const char* end = tail;
  if (length > COMMAND_TAIL_CAPACITY) length = COMMAND_TAIL_CAPACITY;
  while (end < tail + length && *end != '\r') ++end;
  bool describe = false;
  bool usage = false;
  for (const char* at = tail; at < end;) {
    if (is_blank(*at)) {
      ++at;
      continue;
    }
    const char* word_end = at;
    while (word_end < end && !is_blank(*word_end)) ++word_end;
    if (*at != SWITCH_MARK) return fault("orvandel: unexpected argument ", at, word_end);
    const auto left = word_end - at;
    const bool one_letter = left == 2 || (left > 2 && at[2] == SWITCH_MARK);
    const char letter = one_letter ? at[1] : '\0';
    if (letter != 'D' && letter != 'd' && letter != '?') {
      const char* switch_end = at + 1;
      while (switch_end < word_end && *switch_end != SWITCH_MARK) ++switch_end;
      return fault("orvandel: unknown switch ", at, switch_end);
    }
    (letter == '?' ? usage : describe) = true;
    at += 2;
  }
  Switches switches;
  switches.request = usage ? Request::usage : describe ? Request::describe : Request::report;
  return switches;
}

}  // namespace orv::dos
