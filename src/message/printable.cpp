#include "message/printable.h"

#include <cstdint>
#include <cstring>

#include "base/text_digits.h"

namespace orv {

namespace {

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

unsigned char byte_at(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

// The length of the valid UTF-8 character at the start of the text (the shortest form,
// no surrogate, at most U+10FFFF), or 0 where the bytes are not one.
std::size_t character_length(std::string_view text) {
  const unsigned char lead = byte_at(text, 0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte_at(text, 1) < low || byte_at(text, 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!is_continuation(byte_at(text, i))) return 0;
  }
  return length;
}

// The code point of a valid UTF-8 character.
char32_t code_point(std::string_view character) {
  const unsigned char lead = byte_at(character, 0);
  if (character.size() == 1) return lead;
  char32_t point = lead & (0x7F >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i)
    point = point << 6 | (byte_at(character, i) & 0x3F);
  return point;
}

struct Range {
  char32_t first;
  char32_t last;
};

// Unicode's format characters (general category Cf, Unicode 15): invisible, and some
// reorder the text around them (U+202E, right-to-left override), so that a name shown
// with them raw could read as another.
constexpr Range FORMAT_CHARACTERS[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// The C0 controls and DEL, the C1 controls (U+0080 to U+009F) and the format characters.
bool is_control(std::string_view character) {
  const char32_t point = code_point(character);
  if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) return true;
  for (const Range& range : FORMAT_CHARACTERS) {
    if (point >= range.first && point <= range.last) return true;
  }
  return false;
}

void append_escaped(std::string& shown, std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    shown += "\\x";
    shown += hex_digit(byte >> 4);
    shown += hex_digit(byte);
  }
}

// Whether each of the eight bytes of a word is printable ASCII (0x20 to 0x7E). Where no
// byte has its high bit set, adding 0x60 to each sets the high bit of those from 0x20 on,
// and adding 1 that of 0x7F alone, with no carry from one byte into the next.
bool all_printable_ascii(std::uint64_t bytes) {
  constexpr std::uint64_t EACH = 0x0101010101010101;
  constexpr std::uint64_t HIGH = 0x80 * EACH;
  return (bytes & HIGH) == 0 && ((bytes + 0x60 * EACH) & HIGH) == HIGH &&
         ((bytes + EACH) & HIGH) == 0;
}

// The length of the run of printable ASCII at the start of the text, which needs none of
// the tests of the other characters: most texts are nothing else. Eight bytes are tested at
// once while eight remain.
std::size_t printable_ascii_run(std::string_view text) {
  std::size_t run = 0;
  for (std::uint64_t bytes = 0; run + sizeof bytes <= text.size(); run += sizeof bytes) {
    std::memcpy(&bytes, text.data() + run, sizeof bytes);
    if (!all_printable_ascii(bytes)) break;
  }
  while (run < text.size() && byte_at(text, run) >= 0x20 && byte_at(text, run) < 0x7F) ++run;
  return run;
}

}  // namespace

void append_printable(std::string& shown, std::string_view text) {
  while (!text.empty()) {
    const std::size_t run = printable_ascii_run(text);
    shown.append(text.substr(0, run));
    text.remove_prefix(run);
    if (text.empty()) break;
    const std::size_t length = character_length(text);
    const std::string_view character = text.substr(0, length == 0 ? 1 : length);
    if (length == 0 || is_control(character)) {
      append_escaped(shown, character);
    } else {
      shown += character;
    }
    text.remove_prefix(character.size());
  }
}

std::string printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  append_printable(shown, text);
  return shown;
}

std::string_view cut_between_characters(std::string_view text, std::size_t max_bytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = character_length(text.substr(end));
    const std::size_t step = length == 0 ? 1 : length;
    if (end + step > max_bytes) break;
    end += step;
  }
  return text.substr(0, end);
}

}  // namespace orv
