#include "platform/dos/message_line.h"

#include <cstdint>

#include "base/hex_digit.h"
#include "platform/dos/dos_io.h"
#include "platform/dos/video.h"

namespace orv::dos {

namespace {

constexpr int LINE_WIDTH = 79;
constexpr int FIRST_MESSAGE_ROW = 24;
constexpr char CUT_MARK[] = "...";
constexpr int CUT_MARK_LENGTH = sizeof CUT_MARK - 1;

int length_of(const char* text) {
  int length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

bool is_control(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte < 0x20 || byte == 0x7F;
}

// Characters the value takes once shown: \xNN for a control byte.
int shown_length(const char* value) {
  int length = 0;
  for (; *value != '\0'; ++value) length += is_control(*value) ? 4 : 1;
  return length;
}

class Line {
 public:
  void add(const char* text) {
    while (*text != '\0' && length_ < LINE_WIDTH) text_[length_++] = *text++;
  }

  // The value shown, whole when it fits in limit characters, else cut with the mark.
  void add_shown(const char* value, int limit) {
    const bool whole = shown_length(value) <= limit;
    const int end = length_ + (whole ? limit : limit - CUT_MARK_LENGTH);
    for (; *value != '\0'; ++value) {
      const bool control = is_control(*value);
      if (length_ + (control ? 4 : 1) > end) break;
      if (control) {
        const auto byte = static_cast<std::uint8_t>(*value);
        const char escaped[] = {'\\', 'x', hex_digit(byte >> 4), hex_digit(byte), '\0'};
        add(escaped);
      } else {
        text_[length_++] = *value;
      }
    }
    if (!whole) add(CUT_MARK);
  }

  int room() const { return LINE_WIDTH - length_; }
  const char* text() const { return text_; }
  int length() const { return length_; }

 private:
  char text_[LINE_WIDTH] = {};
  int length_ = 0;
};

// On the console the message starts at the start of row 24 or below, where the report
// ends; elsewhere (standard error redirected) it is a line as it comes.
bool line_end_first() {
  if (!is_console_output(STANDARD_ERROR)) return false;
  const CursorPlace cursor = read_cursor();
  return cursor.column != 1 || cursor.row < FIRST_MESSAGE_ROW;
}

}  // namespace

void write_message_line(const char* text, const char* value, const char* cause) {
  constexpr char SEPARATOR[] = ": ";
  Line line;
  line.add(text);
  const int after = cause == nullptr ? 0 : (sizeof SEPARATOR - 1) + length_of(cause);
  line.add_shown(value, line.room() - after);
  if (cause != nullptr) {
    line.add(SEPARATOR);
    line.add(cause);
  }
  if (line_end_first()) write_handle(STANDARD_ERROR, "\r\n", 2);
  write_handle(STANDARD_ERROR, line.text(), static_cast<std::uint16_t>(line.length()));
  write_handle(STANDARD_ERROR, "\r\n", 2);
}

}  // namespace orv::dos
