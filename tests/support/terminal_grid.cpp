#include "support/terminal_grid.h"

namespace orv::testing {

TerminalGrid::TerminalGrid(int rows, int columns)
    : rows_(rows), columns_(columns), terminal_(vterm_new(rows, columns)) {
  vterm_set_utf8(terminal_, 1);
  screen_ = vterm_obtain_screen(terminal_);
  callbacks_.settermprop = &TerminalGrid::on_property;
  callbacks_.sb_pushline = &TerminalGrid::on_scroll_off;
  vterm_screen_set_callbacks(screen_, &callbacks_, this);
  vterm_screen_reset(screen_, 1);
}

TerminalGrid::~TerminalGrid() {
  vterm_free(terminal_);
}

void TerminalGrid::feed(std::string_view bytes) {
  vterm_input_write(terminal_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

TerminalGrid::Cell TerminalGrid::cell(int row, int column) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  const std::uint32_t glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
  return Cell{glyph,
              cell.fg,
              cell.bg,
              cell.attrs.bold != 0,
              cell.attrs.reverse != 0,
              cell.attrs.blink != 0,
              cell.attrs.underline != 0};
}

std::string TerminalGrid::row_text(int row) const {
  std::string text(static_cast<std::size_t>(columns_) * 4 + 1, '\0');
  const VTermRect rect{row - 1, row, 0, columns_};
  text.resize(vterm_screen_get_text(screen_, text.data(), text.size(), rect));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int TerminalGrid::cursor_row() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.row + 1;
}

int TerminalGrid::cursor_column() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.col + 1;
}

int TerminalGrid::on_property(VTermProp property, VTermValue* value, void* self) {
  if (property == VTERM_PROP_CURSORVISIBLE) {
    static_cast<TerminalGrid*>(self)->cursor_visible_ = value->boolean != 0;
  }
  return 1;
}

int TerminalGrid::on_scroll_off(int /*columns*/, const VTermScreenCell* /*cells*/, void* self) {
  ++static_cast<TerminalGrid*>(self)->lines_scrolled_off_;
  return 1;
}

std::uint32_t decode_utf8(std::string_view text) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
  };
  const std::uint32_t first = byte(0);
  if (first < 0x80) return first;
  if (first < 0xE0) return ((first & 0x1F) << 6) | (byte(1) & 0x3F);
  if (first < 0xF0) return ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  return ((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
         (byte(3) & 0x3F);
}

}  // namespace orv::testing
