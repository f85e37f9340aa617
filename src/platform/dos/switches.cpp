#include "platform/dos/switches.h"

#include "console/text_digits.h"

namespace orv::dos {

namespace {

constexpr char SWITCH_MARK = '/';

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// Appends the argument with its control bytes as \xNN, so the message stays one line of
// text.
void append_shown(Text& text, const char* start, const char* end) {
  for (; start < end; ++start) {
    const auto byte = static_cast<std::uint8_t>(*start);
    if (byte < 0x20 || byte == 0x7F) {
      append_hex(text.append('\\').append('x'), byte, 2);
    } else {
      text.append(*start);
    }
  }
}

Switches fault(const char* what, const char* start, const char* end) {
  Switches switches{Request::fault, what};
  append_shown(switches.fault, start, end);
  return switches;
}

}  // namespace

Switches read_switches(const char* tail, int length) {
  const char* end = tail;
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
    if (*at != SWITCH_MARK) return fault("unexpected argument ", at, word_end);
    const auto left = word_end - at;
    const bool one_letter = left == 2 || (left > 2 && at[2] == SWITCH_MARK);
    const char letter = one_letter ? at[1] : '\0';
    if (letter != 'D' && letter != 'd' && letter != '?') {
      const char* switch_end = at + 1;
      while (switch_end < word_end && *switch_end != SWITCH_MARK) ++switch_end;
      return fault("unknown switch ", at, switch_end);
    }
    (letter == '?' ? usage : describe) = true;
    at += 2;
  }
  if (usage) return Switches{Request::usage, {}};
  return Switches{describe ? Request::describe : Request::report, {}};
}

}  // namespace orv::dos
