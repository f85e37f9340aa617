#pragma once

#include <cstdint>
#if __STDC_HOSTED__
#include <string_view>
#endif

namespace orv {

// A short text of code page 437 bytes with a fixed capacity, so the core needs no heap.
// Every text of the report fits in one screen line; appending beyond the capacity keeps
// the first CAPACITY bytes.
class Text {
 public:
  static constexpr int CAPACITY = 80;

  constexpr Text() = default;
  constexpr Text(const char* chars) {  // NOLINT(google-explicit-constructor): literals read best
#if __STDC_HOSTED__
    // The compiler knows a literal's length where the text is made, and copies it in one move.
    const auto length = __builtin_strlen(chars);
    append(chars, length < CAPACITY ? static_cast<int>(length) : CAPACITY);
#else
    // The DOS build has no strlen to call.
    int count = 0;
    while (count < CAPACITY && chars[count] != '\0') ++count;
    append(chars, count);
#endif
  }

  static constexpr Text repeated(char c, int count) {
    Text text;
    for (int i = 0; i < count; ++i) text.append(c);
    return text;
  }

  constexpr int length() const {
    return length_;
  }
  constexpr bool empty() const {
    return length_ == 0;
  }
  constexpr char operator[](int index) const {
    return chars_[index];
  }
  constexpr const char* data() const {
    return chars_;
  }
#if __STDC_HOSTED__
  // Hosted code reads a text as the standard library's view; the DOS build has no standard
  // library, and its code reads data() and length().
  constexpr std::string_view view() const {
    return {chars_, length_};
  }
#endif

  constexpr Text& append(char c) {
    if (length_ < CAPACITY) chars_[length_++] = c;
    return *this;
  }
  constexpr Text& append(const Text& other) {
    return append(other.chars_, other.length_);
  }

  // The count characters from start (0-based), clipped to the text.
  constexpr Text slice(int start, int count) const {
    const int first = start < 0 ? 0 : start;
    const int end = start + count < length_ ? start + count : length_;
    Text part;
    if (end > first) part.append(chars_ + first, end - first);
    return part;
  }

  friend constexpr Text operator+(Text left, const Text& right) {
    return left.append(right);
  }
  friend constexpr bool operator==(const Text& left, const Text& right) {
    if (left.length_ != right.length_) return false;
    for (int i = 0; i < left.length_; ++i) {
      if (left.chars_[i] != right.chars_[i]) return false;
    }
    return true;
  }

 private:
  // The first count characters, as many as there is room for, copied in one run.
  constexpr Text& append(const char* chars, int count) {
    const int room = CAPACITY - length_;
    const int copied = count < room ? count : room;
    for (int i = 0; i < copied; ++i) chars_[length_ + i] = chars[i];
    length_ = static_cast<std::uint8_t>(length_ + copied);
    return *this;
  }

  std::uint8_t length_ = 0;
  char chars_[CAPACITY] = {};
};

}  // namespace orv
