/*
 * Checks the box-drawing routine, the column that centres a text, and the header written into the
 * frame. The fixture opens and sets up a console on a fresh simulated machine for each test, and
 * the tests compare the characters, attributes and cursor position left on its screen. The frame
 * is given as left, right, top and bottom, and drawing it leaves the cursor at the start of the
 * row below.
 */
#include "report/frame.h"

#include <gtest/gtest.h>

#include "console/rounding.h"
#include "report/header.h"
#include "report/run_report.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using simulated::screen;
using testing::row_text;

// Code page 437 codes of the double-line box pieces. They lie above 127, so where char is signed
// these constants are negative.
constexpr char TL = static_cast<char>(201);
constexpr char TR = static_cast<char>(187);
constexpr char BL = static_cast<char>(200);
constexpr char BR = static_cast<char>(188);
constexpr char SIDE = static_cast<char>(186);
constexpr char RULE = static_cast<char>(205);

class FrameTest : public ::testing::Test {
 protected:
  // The machine is installed before the console notes its start state.
  void SetUp() override {
    testing::install_test_machine();
    console_open(&console_);
    set_up_console(&console_);
  }
  Console console_;
};

TEST_F(FrameTest, ReportFrameCellByCell) {
  draw_frame(&console_, 1, 79, 1, 4);
  // The rule fills the columns between the corners, 79 - 1 - 1 = 77, and column 80 stays blank.
  const std::string rule(77, RULE);
  EXPECT_EQ(row_text(screen(), 1), TL + rule + TR + " ");
  EXPECT_EQ(row_text(screen(), 2), SIDE + std::string(77, ' ') + SIDE + " ");
  EXPECT_EQ(row_text(screen(), 3), SIDE + std::string(77, ' ') + SIDE + " ");
  EXPECT_EQ(row_text(screen(), 4), BL + rule + BR + " ");
  EXPECT_EQ(row_text(screen(), 5), std::string(80, ' '));
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(screen().at(row, column).attribute, 0x07) << row << "," << column;
    }
  }
  EXPECT_EQ(console_row(&console_), 5);
  EXPECT_EQ(console_column(&console_), 1);
}

TEST_F(FrameTest, TwoRowFrameHasNoSides) {
  draw_frame(&console_, 10, 20, 7, 8);
  // The inner parentheses are needed: ' ' + TL would add two chars as integers instead of joining
  // text.
  EXPECT_EQ(row_text(screen(), 7, 9, 21), ' ' + (TL + std::string(9, RULE) + TR) + ' ');
  EXPECT_EQ(row_text(screen(), 8, 9, 21), ' ' + (BL + std::string(9, RULE) + BR) + ' ');
  EXPECT_EQ(row_text(screen(), 6, 9, 21), std::string(13, ' '));
  EXPECT_EQ(row_text(screen(), 9, 9, 21), std::string(13, ' '));
  EXPECT_EQ(console_row(&console_), 9);
  EXPECT_EQ(console_column(&console_), 1);
}

TEST_F(FrameTest, NarrowestFrameHasEmptyRules) {
  // With right = left + 1 the rule width is 0, the smallest that is accepted.
  draw_frame(&console_, 5, 6, 2, 5);
  EXPECT_EQ(row_text(screen(), 2, 5, 7), std::string({TL, TR, ' '}));
  EXPECT_EQ(row_text(screen(), 3, 5, 7), std::string({SIDE, SIDE, ' '}));
  EXPECT_EQ(row_text(screen(), 4, 5, 7), std::string({SIDE, SIDE, ' '}));
  EXPECT_EQ(row_text(screen(), 5, 5, 7), std::string({BL, BR, ' '}));
  EXPECT_EQ(console_row(&console_), 6);
}

// The widths here are 10 - 10 - 1 = -1 and 4 - 10 - 1 = -7, and both must stop with error 5.
TEST_F(FrameTest, NegativeRuleWidthIsAnIllegalFunctionCall) {
  EXPECT_FATAL(draw_frame(&console_, 10, 10, 2, 5), 5);
  EXPECT_FATAL(draw_frame(&console_, 10, 4, 2, 5), 5);
}

// The column is 40 minus half the length, kept as a single. Halves round to the even neighbour:
// length 17 gives 31.5 and column 32, while 19 gives 30.5 and column 30. Length 80 gives 0, which
// is left of the first screen column.
TEST(CenterColumn, HalfTheLengthLeftOfColumn40) {
  struct Case {
    int length;
    std::uint32_t column_bits;  // the single the column is
    int rounded;
  };
  const Case cases[] = {
      {0, 0x42200000, 40},  {17, 0x41FC0000, 32}, {18, 0x41F80000, 31},
      {19, 0x41F40000, 30}, {36, 0x41B00000, 22}, {80, 0x00000000, 0},
  };
  testing::install_test_machine();
  for (const Case& c : cases) {
    const Text text = text_repeated('a', c.length);
    const Single column = center_column(&text);
    EXPECT_EQ(column.bits, c.column_bits) << c.length;
    EXPECT_EQ(round_to_integer(column), c.rounded) << c.length;
  }
}

TEST_F(FrameTest, HeaderCentresBothLinesInYellow) {
  draw_frame(&console_, 1, 79, 1, 4);
  show_header(&console_);
  EXPECT_EQ(row_text(screen(), 2, 31, 48), "Orvandelmuir v 2.3");
  EXPECT_EQ(row_text(screen(), 3, 22, 57), CREDIT_TEXT);
  // The title has 18 characters and starts at 40 - 9 = 31; the credit has 36 and starts at 40 - 18
  // = 22. Cells beside them must keep attribute 0x07, so the yellow may not spill over.
  for (int column = 2; column <= 78; ++column) {
    const bool title = column >= 31 && column <= 48;
    const bool credit = column >= 22 && column <= 57;
    EXPECT_EQ(screen().at(2, column).attribute, title ? 0x0E : 0x07) << column;
    EXPECT_EQ(screen().at(3, column).attribute, credit ? 0x0E : 0x07) << column;
  }
  // The header must not overwrite the right side of the frame. The plain number is used because
  // SIDE can be negative.
  EXPECT_EQ(screen().at(2, 79).glyph, 186);
  EXPECT_EQ(console_row(&console_), 4);
  EXPECT_EQ(console_column(&console_), 1);
  EXPECT_EQ(console_attribute(&console_), 0x07u);
}

}  // namespace
}  // namespace orv
