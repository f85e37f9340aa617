#ifndef ORV_BASE_TEXT_H
#define ORV_BASE_TEXT_H

#include "base/types.h"

#ifdef __cplusplus
#include <string_view>
#endif

ORV_BEGIN

/* A short text of code page 437 bytes with a fixed capacity, so the core needs no heap.
   Every text of the report fits in one screen line; appending beyond the capacity keeps
   the first TEXT_CAPACITY bytes. */
#define TEXT_CAPACITY 80

typedef struct Text {
  orv_u8 length;
  char chars[TEXT_CAPACITY];
} Text;

/* The length of a zero-ended string, clipped to the capacity. */
int chars_length(const char* chars);
/* The text of a zero-ended string, clipped to the capacity. */
Text text_of(const char* chars);
/* The character c, count times. */
Text text_repeated(int c, int count);

void text_append_char(Text* text, int c);
void text_append(Text* text, const Text* other);
/* The first count bytes of chars, as many as there is room for. */
void text_append_chars(Text* text, const char* chars, int count);

/* The count characters from start (0-based), clipped to the text. */
Text text_slice(const Text* text, int start, int count);
orv_bool text_equal(const Text* left, const Text* right);

ORV_END

#ifdef __cplusplus
namespace orv {
/* The hosted programs read a text as the standard library's view. */
inline std::string_view text_view(const Text& text) {
  return {text.chars, text.length};
}
inline bool operator==(const Text& left, const Text& right) {
  return text_equal(&left, &right);
}
}  // namespace orv
#endif

#endif
