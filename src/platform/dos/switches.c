#include "platform/dos/switches.h"

ORV_BEGIN

#define SWITCH_MARK '/'

static orv_bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

static Switches request_of(Request request) {
  Switches switches;
  int i;
  switches.request = request;
  switches.fault = "";
  for (i = 0; i <= COMMAND_TAIL_CAPACITY; ++i) switches.argument[i] = '\0';
  return switches;
}

static Switches fault(const char* what, const char* start, const char* end) {
  Switches switches = request_of(REQUEST_FAULT);
  int i;
  switches.fault = what;
  for (i = 0; start < end && i < COMMAND_TAIL_CAPACITY; ++i) switches.argument[i] = *start++;
  return switches;
}

Switches read_switches(const char* tail, int length) {
  const char* end = tail;
  const char* at;
  orv_bool describe = false;
  orv_bool usage = false;
  if (length > COMMAND_TAIL_CAPACITY) length = COMMAND_TAIL_CAPACITY;
  while (end < tail + length && *end != '\r') ++end;
  for (at = tail; at < end;) {
    const char* word_end = at;
    int left;
    char letter;
    if (is_blank(*at)) {
      ++at;
      continue;
    }
    while (word_end < end && !is_blank(*word_end)) ++word_end;
    if (*at != SWITCH_MARK) return fault("orvandel: unexpected argument ", at, word_end);
    left = (int)(word_end - at);
    letter = left == 2 || (left > 2 && at[2] == SWITCH_MARK) ? at[1] : '\0';
    if (letter != 'D' && letter != 'd' && letter != '?') {
      const char* switch_end = at + 1;
      while (switch_end < word_end && *switch_end != SWITCH_MARK) ++switch_end;
      return fault("orvandel: unknown switch ", at, switch_end);
    }
    if (letter == '?') {
      usage = true;
    } else {
      describe = true;
    }
    at += 2;
  }
  return request_of(usage ? REQUEST_USAGE : describe ? REQUEST_DESCRIBE : REQUEST_REPORT);
}

ORV_END
