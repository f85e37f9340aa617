/*
 * Builds, slices and compares short texts held by value in a fixed buffer. Runs are added through
 * text_append_chars, which clips to the room left, so the length stays within TEXT_CAPACITY. No
 * closing zero is added, and bytes past the length may be unset.
 */
#include "base/text.h"

ORV_BEGIN

int chars_length(const char* chars) {
  /* The capacity test comes first, so chars[80] is not read. */
  int length = 0;
  while (length < TEXT_CAPACITY && chars[length] != '\0') ++length;
  return length;
}

Text text_of(const char* chars) {
  Text text;
  text.length = 0;
  text_append_chars(&text, chars, chars_length(chars));
  return text;
}

Text text_repeated(int c, int count) {
  Text text;
  int i;
  if (count > TEXT_CAPACITY) count = TEXT_CAPACITY;
  text.length = 0;
  for (i = 0; i < count; ++i) text.chars[i] = (char)c;
  /* A negative count must leave length 0: cast to a byte, -1 would become 255. */
  if (count > 0) text.length = (orv_u8)count;
  return text;
}

void text_append_char(Text* text, int c) {
  if (text->length < TEXT_CAPACITY) text->chars[text->length++] = (char)c;
}

void text_append(Text* text, const Text* other) {
  text_append_chars(text, other->chars, other->length);
}

void text_append_chars(Text* text, const char* chars, int count) {
  int room = TEXT_CAPACITY - text->length;
  int copied = count < room ? count : room;
  int i;
  for (i = 0; i < copied; ++i) text->chars[text->length + i] = chars[i];
  if (copied > 0) text->length = (orv_u8)(text->length + copied);
}

Text text_slice(const Text* text, int start, int count) {
  Text part;
  int first = start < 0 ? 0 : start;
  /* The end counts from the unclipped start: start -2 with count 5 gives first 0 and end 3. */
  int end = start + count < text->length ? start + count : text->length;
  part.length = 0;
  if (end > first) text_append_chars(&part, text->chars + first, end - first);
  return part;
}

orv_bool text_equal(const Text* left, const Text* right) {
  int i;
  if (left->length != right->length) return false;
  for (i = 0; i < left->length; ++i) {
    if (left->chars[i] != right->chars[i]) return false;
  }
  return true;
}

ORV_END
