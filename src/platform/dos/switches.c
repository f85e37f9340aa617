#include "platform/dos/switches.h"

ORV_BEGIN

#define SWITCH_MARK '/'
#define SWITCH_LENGTH 2

static orv_bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

static const char* skip_blanks(const char* at, const char* end) {
  while (at < end && is_blank(*at)) ++at;
  return at;
}

static const char* word_end_of(const char* at, const char* end) {
  while (at < end && !is_blank(*at)) ++at;
  return at;
}

/* The argument from start to end, cut to the capacity, zero-ended. */
static void set_argument(Switches* switches, const char* start, const char* end) {
  char* to = switches->argument;
  while (start < end && to < switches->argument + COMMAND_TAIL_CAPACITY) *to++ = *start++;
  *to = '\0';
}

static void set_fault(Switches* switches, const char* what, const char* start, const char* end) {
  switches->request = REQUEST_FAULT;
  switches->text = false;
  switches->image_named = false;
  switches->fault = what;
  set_argument(switches, start, end);
}

/* The letter of the switch at `at` (a SWITCH_MARK) in upper case when the switch is one
   letter long; '\0' otherwise. */
static char switch_letter(const char* at, const char* word_end) {
  char letter;
  if (at + SWITCH_LENGTH > word_end ||
      (at + SWITCH_LENGTH < word_end && at[SWITCH_LENGTH] != SWITCH_MARK)) {
    return '\0';
  }
  letter = at[1];
  return letter >= 'a' && letter <= 'z' ? (char)(letter - 'a' + 'A') : letter;
}

void read_switches(const char* tail, int length, Switches* switches) {
  const char* end = tail;
  const char* at;
  const char* beside_describe = (const char*)0; /* the first /T or /S */
  orv_bool describe = false;
  orv_bool usage = false;
  switches->text = false;
  switches->image_named = false;
  switches->fault = "";
  switches->argument[0] = '\0';
  if (length > COMMAND_TAIL_CAPACITY) length = COMMAND_TAIL_CAPACITY;
  while (end < tail + length && *end != '\r') ++end;
  for (at = skip_blanks(tail, end); at < end; at = skip_blanks(at, end)) {
    const char* word_end = word_end_of(at, end);
    char letter;
    if (*at != SWITCH_MARK) {
      set_fault(switches, "orvandel: unexpected argument ", at, word_end);
      return;
    }
    letter = switch_letter(at, word_end);
    if ((letter == 'S' || letter == 'T') && beside_describe == (const char*)0) {
      beside_describe = at;
    }
    if (letter == '?') {
      usage = true;
    } else if (letter == 'D') {
      describe = true;
    } else if (letter == 'T') {
      switches->text = true;
    } else if (letter == 'S') {
      const char* file = skip_blanks(word_end, end);
      if (at + SWITCH_LENGTH != word_end || file == end || *file == SWITCH_MARK) {
        set_fault(switches, "orvandel: missing file name after ", at, at + SWITCH_LENGTH);
        return;
      }
      at = word_end_of(file, end);
      switches->image_named = true;
      set_argument(switches, file, at);
      continue;
    } else {
      const char* switch_end = at + 1;
      while (switch_end < word_end && *switch_end != SWITCH_MARK) ++switch_end;
      set_fault(switches, "orvandel: unknown switch ", at, switch_end);
      return;
    }
    at += SWITCH_LENGTH;
  }
  switches->request = usage ? REQUEST_USAGE : describe ? REQUEST_DESCRIBE : REQUEST_REPORT;
  if (switches->request == REQUEST_DESCRIBE && beside_describe != (const char*)0) {
    set_fault(switches, "orvandel: /D cannot be used with ", beside_describe,
              beside_describe + SWITCH_LENGTH);
  } else if (switches->request != REQUEST_REPORT) {
    switches->text = false;
    switches->image_named = false;
    switches->argument[0] = '\0';
  }
}

ORV_END
