#include "report/frame.h"

#include "console/fatal.h"

ORV_BEGIN

#define TOP_LEFT 201
#define TOP_RIGHT 187
#define BOTTOM_LEFT 200
#define BOTTOM_RIGHT 188
#define SIDE 186
#define RULE 205

static void print_glyph(Console* console, int glyph, PrintEnd end) {
  Text text;
  text = text_repeated(glyph, 1);
  console_print_text(console, &text, end);
}

void draw_frame(Console* console, int left, int right, int top, int bottom) {
  int row;
  int rule_width;
  Text rule;
  console_locate(console, top, left);
  print_glyph(console, TOP_LEFT, PRINT_NEWLINE);
  console_locate(console, top, right);
  print_glyph(console, TOP_RIGHT, PRINT_NEWLINE);
  console_locate(console, bottom, left);
  print_glyph(console, BOTTOM_LEFT, PRINT_SEMICOLON);
  console_locate(console, bottom, right);
  print_glyph(console, BOTTOM_RIGHT, PRINT_SEMICOLON);

  for (row = top + 1; row <= bottom - 1; ++row) {
    console_locate(console, row, left);
    print_glyph(console, SIDE, PRINT_SEMICOLON);
    console_locate(console, row, right);
    print_glyph(console, SIDE, PRINT_SEMICOLON);
  }

  rule_width = right - left - 1;
  if (rule_width < 0) raise_fatal(FATAL_ILLEGAL_FUNCTION_CALL);
  rule = text_repeated(RULE, rule_width);
  console_locate(console, top, left + 1);
  console_print_text(console, &rule, PRINT_NEWLINE);
  console_locate(console, bottom, left + 1);
  console_print_text(console, &rule, PRINT_NEWLINE);
}

Single center_column(const Text* text) {
  return single_subtract(
      single_from_integer(40),
      single_divide(single_from_integer((int)text->length), single_from_integer(2)));
}

ORV_END
