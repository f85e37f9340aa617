#pragma once

#include <cstdint>

#include "base/single.h"
#include "base/text.h"
#include "platform/platform.h"

namespace orv {

// How a print item ends: Semicolon keeps the cursor after it, Comma moves to the next
// print zone (14 columns wide), Newline advances to column 1 of the next row.
enum class PrintEnd : std::uint8_t { semicolon, comma, newline };

// The text console the report writes on: an 80 x 25 colour text screen with a cursor.
// It owns the print rules (fit rule, zones, line advance, scrolling of rows 1 to 24,
// colour rules, argument ranges); the platform's display owns the cells.
class Console {
 public:
  static constexpr int COLUMNS = 80;
  static constexpr int WINDOW_BOTTOM = 24;
  static constexpr int KEY_LINE_ROW = 25;

  // Notes the display state found at start, which close() gives back.
  Console();

  // Set-up steps, in the order the report calls them.
  void set_text_mode();
  void set_width(std::int16_t columns);
  void set_key_line(bool on);
  void clear();

  void set_color(std::int16_t foreground);
  void set_color(std::int16_t foreground, std::int16_t background);
  void set_color(std::int16_t foreground, std::int16_t background, std::int16_t border);

  void locate(std::int16_t row, std::int16_t column);
  void locate_row(std::int16_t row);
  void locate_column(std::int16_t column);

  void print_text(const Text& text, PrintEnd end);
  void print_number(std::int16_t value, PrintEnd end);
  void print_number(Single value, PrintEnd end);
  void print_using(const Text& template_text, std::int16_t value, PrintEnd end);
  void print_using(const Text& template_text, Single value, PrintEnd end);

  // Gives back the display state found at start.
  void close();

  int row() const { return row_; }
  int column() const { return column_; }
  std::uint8_t attribute() const { return attribute_; }

 private:
  void switch_mode(std::uint8_t mode);
  void apply_colors(std::int16_t foreground, std::int16_t background, std::int16_t border);
  void put_item(const Text& item);
  void put_characters(const char* glyphs, int count);
  void put_characters(const Text& text);
  void line_advance();
  void finish_item(PrintEnd end);

  platform::VideoState start_;
  Adapter adapter_;
  int row_ = 1;
  int column_ = 1;
  std::int16_t foreground_ = 7;
  std::int16_t background_ = 0;
  std::int16_t border_ = 0;
  std::uint8_t attribute_ = 0x07;
  bool key_line_on_ = false;
};

}  // namespace orv
