#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/simulated/simulated_pc.h"

namespace orv::terminal {

// A count or a colour value, 0 to 999, in decimal at out; the byte after it.
constexpr char* put_number(int value, char* out) {
  if (value >= 100) *out++ = static_cast<char>('0' + value / 100);
  if (value >= 10) *out++ = static_cast<char>('0' + value / 10 % 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
}

// The bytes that show one screen on a terminal, gathered in a buffer of their own, so that
// painting allocates nothing and touches no more memory than it writes. A constant start:
// a buffer kept in static storage costs nothing until it is written.
class ScreenBytes {
 public:
  // Room for the largest screen: each cell at most a pen change that names a truecolour
  // foreground and background and the underline ("\x1b[38;2;255;255;255;48;2;255;255;255;24m",
  // 39 bytes) and a glyph of 3 bytes; each row at most 5 bytes to reach it (a reset and a line
  // end, or the cursor put at its start); the start and the end of the painting well within
  // 128.
  static constexpr std::size_t CAPACITY =
      simulated::SCREEN_ROWS * (simulated::SCREEN_COLUMNS * (39 + 3) + 5) + 128;

  constexpr ScreenBytes() {}  // the buffer is left unfilled: only what is written is touched

  void append(char c) { bytes_[size_++] = c; }
  // A literal's bytes, copied as one move of the size the compiler knows.
  template <std::size_t SIZE>
  void append(const char (&literal)[SIZE]) {
    std::memcpy(bytes_ + size_, literal, SIZE - 1);
    size_ += SIZE - 1;
  }
  void append(std::string_view text) {
    char* at = bytes_ + size_;
    for (const char c : text) *at++ = c;
    size_ = static_cast<std::size_t>(at - bytes_);
  }
  // The first length bytes of a buffer of PADDED_LENGTH, copied whole as one fixed-size
  // move: what is appended next writes over the bytes past length. The room is there for
  // any pen change, since the end of every painting follows it.
  static constexpr std::size_t PADDED_LENGTH = 16;
  void append_padded(const char (&text)[PADDED_LENGTH], std::size_t length) {
    std::memcpy(bytes_ + size_, text, PADDED_LENGTH);
    size_ += length;
  }
  void append_repeated(char c, std::size_t count) {
    std::memset(bytes_ + size_, c, count);
    size_ += count;
  }
  // A count or a colour value, 0 to 999, in decimal.
  void append_number(int value) { keep(put_number(value, end())); }
  // Where the next byte goes, for a loop that writes in place; keep() then ends the bytes
  // where that loop stopped.
  char* end() { return bytes_ + size_; }
  void keep(const char* end) { size_ = static_cast<std::size_t>(end - bytes_); }

  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {bytes_, size_}; }

 private:
  std::size_t size_ = 0;
  char bytes_[CAPACITY];
};

}  // namespace orv::terminal
