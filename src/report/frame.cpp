#include "report/frame.h"

#include "console/fatal.h"

namespace orv {

namespace {

constexpr char TOP_LEFT = static_cast<char>(201);
constexpr char TOP_RIGHT = static_cast<char>(187);
constexpr char BOTTOM_LEFT = static_cast<char>(200);
constexpr char BOTTOM_RIGHT = static_cast<char>(188);
constexpr char SIDE = static_cast<char>(186);
constexpr char RULE = static_cast<char>(205);

Text glyph(char byte) {
  return Text().append(byte);
}

}  // namespace

void draw_frame(Console& console, std::int16_t left, std::int16_t right, std::int16_t top,
                std::int16_t bottom) {
  console.locate(top, left);
  console.print_text(glyph(TOP_LEFT), PrintEnd::newline);
  console.locate(top, right);
  console.print_text(glyph(TOP_RIGHT), PrintEnd::newline);
  console.locate(bottom, left);
  console.print_text(glyph(BOTTOM_LEFT), PrintEnd::semicolon);
  console.locate(bottom, right);
  console.print_text(glyph(BOTTOM_RIGHT), PrintEnd::semicolon);

  const std::int16_t last_side_row = static_cast<std::int16_t>(bottom - 1);
  for (std::int16_t row = static_cast<std::int16_t>(top + 1); row <= last_side_row; ++row) {
    console.locate(row, left);
    console.print_text(glyph(SIDE), PrintEnd::semicolon);
    console.locate(row, right);
    console.print_text(glyph(SIDE), PrintEnd::semicolon);
  }

  const std::int16_t rule_width = static_cast<std::int16_t>(right - left - 1);
  if (rule_width < 0) raise_fatal(FatalError::illegal_function_call);
  const Text rule = Text::repeated(RULE, rule_width);
  console.locate(top, static_cast<std::int16_t>(left + 1));
  console.print_text(rule, PrintEnd::newline);
  console.locate(bottom, static_cast<std::int16_t>(left + 1));
  console.print_text(rule, PrintEnd::newline);
}

Single center_column(const Text& text) {
  constexpr Single HALF_SCREEN = single_from_integer(40);
  constexpr Single TWO = single_from_integer(2);
  const Single length = single_from_integer(static_cast<std::int16_t>(text.length()));
  return HALF_SCREEN - length / TWO;
}

}  // namespace orv
