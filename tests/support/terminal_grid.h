#pragma once

#include <vterm.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace orv::testing {

// A real terminal emulator (libvterm) of a given size: it reads the bytes a program writes
// and shows the resulting grid. Rows and columns are counted from 1.
class TerminalGrid {
 public:
  struct Cell {
    std::uint32_t glyph;  // the Unicode character, ' ' for an empty cell
    VTermColor foreground;
    VTermColor background;
    bool bold;
    bool reverse;
    bool blink;
    bool underline;
  };

  TerminalGrid(int rows, int columns);
  ~TerminalGrid();
  TerminalGrid(const TerminalGrid&) = delete;
  TerminalGrid& operator=(const TerminalGrid&) = delete;

  void feed(std::string_view bytes);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  Cell cell(int row, int column) const;
  // The row as UTF-8, trailing blanks dropped.
  std::string row_text(int row) const;
  int cursor_row() const;
  int cursor_column() const;
  bool cursor_visible() const { return cursor_visible_; }
  // Lines that went off the top into the scrollback.
  int lines_scrolled_off() const { return lines_scrolled_off_; }

 private:
  static int on_property(VTermProp property, VTermValue* value, void* self);
  static int on_scroll_off(int columns, const VTermScreenCell* cells, void* self);

  int rows_;
  int columns_;
  VTerm* terminal_;
  VTermScreen* screen_;
  VTermScreenCallbacks callbacks_ = {};
  bool cursor_visible_ = true;
  int lines_scrolled_off_ = 0;
};

// The glyph as one Unicode character (the first of its UTF-8 bytes' code point).
std::uint32_t decode_utf8(std::string_view text);

}  // namespace orv::testing
