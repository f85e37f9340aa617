#include "report/color_bars.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/simulated/simulated_pc.h"
#include "report/run_report.h"
#include "support/bar_label.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using simulated::screen;
using testing::row_text;

// The panel painted on a cleared screen of the machine, as the report paints it.
class ColorBarsTest : public ::testing::Test {
 protected:
  void paint_on(const Machine& machine) {
    testing::install_test_machine(machine);
    console_open(&console_);
    set_up_console(&console_);
    show_color_bars(&console_, single_from_integer(6), single_from_integer(7));
  }

  // Row 8 + n: the label in 7 on 0 in columns 5 to 14, the bar in columns 15 to 33 in the
  // given attribute, and the rest of the row blank in 7 on 0.
  void expect_bar_row(int n, std::uint8_t bar_attribute) {
    const int row = 8 + n;
    SCOPED_TRACE("bar " + std::to_string(n));
    EXPECT_EQ(row_text(screen(), row, 5, 14), testing::bar_label(n));
    EXPECT_EQ(row_text(screen(), row, 1, 4), std::string(4, ' '));
    EXPECT_EQ(row_text(screen(), row, 15, 80), std::string(66, ' '));
    for (int column = 1; column <= 80; ++column) {
      const bool bar = column >= 15 && column <= 33;
      EXPECT_EQ(screen().at(row, column).attribute, bar ? bar_attribute : 0x07) << column;
    }
  }

  void expect_heading_and_cursor() {
    EXPECT_EQ(row_text(screen(), 6), "    Color Bar Display:" + std::string(58, ' '));
    for (int row : {1, 2, 3, 4, 5, 7, 24, 25}) {
      EXPECT_EQ(row_text(screen(), row), std::string(80, ' ')) << row;
    }
    EXPECT_EQ(console_row(&console_), 24);
    EXPECT_EQ(console_column(&console_), 1);
    EXPECT_EQ(console_attribute(&console_), 0x07u);
  }

  Console console_;
};

TEST_F(ColorBarsTest, SixteenLabelledBarsBackgroundModuloEight) {
  paint_on(default_machine());
  expect_heading_and_cursor();
  for (int n = 0; n <= 15; ++n) expect_bar_row(n, static_cast<std::uint8_t>((n % 8) << 4));
}

TEST_F(ColorBarsTest, MonochromeEgaShowsOnlyTheLightGreyBars) {
  Machine monochrome_ega = default_machine();
  monochrome_ega.adapter = ADAPTER_EGA;
  monochrome_ega.start_mode = 7;
  paint_on(monochrome_ega);
  ASSERT_EQ(screen().mode, 7);
  expect_heading_and_cursor();
  for (int n = 0; n <= 15; ++n) expect_bar_row(n, n % 8 == 7 ? 0x70 : 0x00);
}

}  // namespace
}  // namespace orv
