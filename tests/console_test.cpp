#include "console/console.h"

#include <gtest/gtest.h>

#include <regex>

#include "report/run_report.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using simulated::screen;
using testing::install_test_machine;
using testing::row_text;

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { install_test_machine(); }

  // A console after the report's set-up steps.
  static Console ready_console() {
    Console console;
    set_up_console(console);
    return console;
  }
};

TEST_F(ConsoleTest, ItemThatDoesNotFitMovesToTheNextRow) {
  Console console = ready_console();
  console.locate(5, 75);
  console.print_text("ABCDEFGH", PrintEnd::semicolon);
  EXPECT_EQ(row_text(screen(), 5, 75, 80), "      ");
  EXPECT_EQ(row_text(screen(), 6, 1, 8), "ABCDEFGH");
  EXPECT_EQ(console.row(), 6);
  EXPECT_EQ(console.column(), 9);
}

TEST_F(ConsoleTest, ItemThatJustFitsStaysAndNewlineGivesOneAdvance) {
  Console console = ready_console();
  console.locate(3, 71);
  console.print_text("0123456789", PrintEnd::newline);
  EXPECT_EQ(row_text(screen(), 3, 71, 80), "0123456789");
  console.print_text("next", PrintEnd::semicolon);
  EXPECT_EQ(row_text(screen(), 4, 1, 4), "next");
}

TEST_F(ConsoleTest, FullLineLeavesTheCursorPendingUntilTheNextCharacter) {
  Console console = ready_console();
  console.locate(2, 1);
  console.print_text(Text::repeated('x', 80), PrintEnd::semicolon);
  EXPECT_EQ(row_text(screen(), 2), std::string(80, 'x'));
  EXPECT_EQ(console.row(), 2);
  EXPECT_EQ(console.column(), 81);
  console.print_text("", PrintEnd::semicolon);
  EXPECT_EQ(console.row(), 2);
  console.print_text("y", PrintEnd::semicolon);
  EXPECT_EQ(row_text(screen(), 3, 1, 2), "y ");
  EXPECT_EQ(console.column(), 2);
}

TEST_F(ConsoleTest, CommaMovesToTheNextZoneOrAdvancesFromColumn57) {
  struct Case {
    int start;
    int row_after;
    int column_after;
  };
  const Case cases[] = {
      {1, 10, 15},  {15, 10, 29}, {29, 10, 43}, {43, 10, 57}, {57, 11, 1},
      {56, 10, 57}, {44, 10, 57}, {70, 11, 1},  {80, 11, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("comma from column " + std::to_string(c.start));
    install_test_machine();
    Console console = ready_console();
    console.locate(10, static_cast<std::int16_t>(c.start));
    console.set_color(0, 2);
    console.print_text("", PrintEnd::comma);
    EXPECT_EQ(console.row(), c.row_after);
    EXPECT_EQ(console.column(), c.column_after);
    const int written = c.row_after == 10 ? c.column_after - c.start : 0;
    for (int column = 1; column <= 80; ++column) {
      const bool blank_in_colour = column >= c.start && column < c.start + written;
      EXPECT_EQ(screen().at(10, column).attribute, blank_in_colour ? 0x20 : 0x07) << column;
    }
  }
}

TEST_F(ConsoleTest, CommaAtThePendingColumnAdvances) {
  Console console = ready_console();
  console.locate(4, 71);
  console.print_text("0123456789", PrintEnd::comma);
  EXPECT_EQ(console.row(), 5);
  EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, NewlineOnRow24ScrollsTheWindowAndLeavesRow25) {
  Console console = ready_console();
  console.locate(1, 1);
  console.print_text("top", PrintEnd::semicolon);
  console.locate(2, 1);
  console.print_text("second", PrintEnd::semicolon);
  console.locate(25, 1);
  console.print_text("row 25", PrintEnd::semicolon);
  console.locate(24, 1);
  console.print_text("bottom", PrintEnd::newline);
  EXPECT_EQ(row_text(screen(), 1, 1, 6), "second");
  EXPECT_EQ(row_text(screen(), 23, 1, 6), "bottom");
  EXPECT_EQ(row_text(screen(), 24, 1, 6), "      ");
  EXPECT_EQ(row_text(screen(), 25, 1, 6), "row 25");
  EXPECT_EQ(console.row(), 24);
  EXPECT_EQ(console.column(), 1);
}

// A form's text is written without the fit rule: the run of cells that meets the right
// edge of row 24 goes on in the window scrolled up, never on the key line.
TEST_F(ConsoleTest, FormTextRunsOverTheRightEdgeOfTheWindowsLastRow) {
  Console console = ready_console();
  console.locate(1, 1);
  console.print_text("top", PrintEnd::semicolon);
  console.locate(24, 76);
  console.print_using("ABCDEFGH#", std::int16_t{5}, PrintEnd::semicolon);
  EXPECT_EQ(row_text(screen(), 1, 1, 3), "   ");
  EXPECT_EQ(row_text(screen(), 23, 70, 80), "      ABCDE");
  EXPECT_EQ(row_text(screen(), 24, 1, 6), "FGH5  ");
  EXPECT_EQ(row_text(screen(), 25), std::string(80, ' '));
  EXPECT_EQ(console.row(), 24);
  EXPECT_EQ(console.column(), 5);
}

// The display's run of cells stops at the row's end: what lies beyond is left out.
TEST_F(ConsoleTest, DisplayRunLeavesOutWhatLiesBeyondTheRow) {
  ready_console();
  platform::video_put_cells(3, 77, "abcdef", 6, 0x1E);
  platform::video_put_cells(26, 1, "xyz", 3, 0x1E);
  EXPECT_EQ(row_text(screen(), 3, 76, 80), " abcd");
  EXPECT_EQ(screen().at(3, 80), (simulated::Cell{'d', 0x1E}));
  EXPECT_EQ(row_text(screen(), 4, 1, 3), "   ");
  EXPECT_EQ(screen().at(4, 1).attribute, 0x07);
}

TEST_F(ConsoleTest, NewlineOnRow25ScrollsAndReturnsToRow24) {
  Console console = ready_console();
  console.locate(25, 1);
  console.print_text("", PrintEnd::newline);
  EXPECT_EQ(console.row(), 24);
}

TEST_F(ConsoleTest, AttributeFromForegroundAndBackground) {
  struct Case {
    std::int16_t foreground;
    std::int16_t background;
    std::uint8_t attribute;
  };
  const Case cases[] = {{7, 0, 0x07},  {0, 9, 0x10},   {14, 0, 0x0E},
                        {16, 0, 0x80}, {31, 15, 0xFF}, {0, 7, 0x70}};
  Console console = ready_console();
  for (const Case& c : cases) {
    console.set_color(c.foreground, c.background);
    EXPECT_EQ(console.attribute(), c.attribute) << c.foreground << " on " << c.background;
  }
}

TEST_F(ConsoleTest, EgaInMonochromeModeKeepsOnlyReverseVideoBackgrounds) {
  install_test_machine({.adapter = Adapter::ega, .start_mode = 7});
  Console console = ready_console();
  struct Case {
    std::int16_t foreground;
    std::int16_t background;
    std::uint8_t attribute;
  };
  const Case cases[] = {{0, 7, 0x70}, {0, 15, 0x70}, {8, 15, 0x78}, {0, 4, 0x00},
                        {1, 7, 0x01}, {0, 9, 0x00},  {7, 0, 0x07}};
  for (const Case& c : cases) {
    console.set_color(c.foreground, c.background);
    EXPECT_EQ(console.attribute(), c.attribute) << c.foreground << " on " << c.background;
  }
}

TEST_F(ConsoleTest, ColourAdapterInMode3KeepsEveryBackground) {
  install_test_machine({.adapter = Adapter::ega, .start_mode = 3});
  Console console = ready_console();
  console.set_color(0, 4);
  EXPECT_EQ(console.attribute(), 0x40);
}

TEST_F(ConsoleTest, BorderIsSetExceptOnDisplaysWithTheirOwnPalette) {
  install_test_machine({.adapter = Adapter::cga, .start_mode = 3});
  Console cga = ready_console();
  cga.set_color(7, 9, 3);
  EXPECT_EQ(screen().border, 3 + 16);
  cga.set_color(7, 1, 3);
  EXPECT_EQ(screen().border, 3);

  install_test_machine({.adapter = Adapter::vga, .start_mode = 3});
  Console vga = ready_console();
  vga.set_color(7, 9, 3);
  EXPECT_EQ(screen().border, 0);

  // The border follows the background asked for, before the monochrome rule drops it.
  install_test_machine({.adapter = Adapter::ega, .start_mode = 7});
  Console monochrome_ega = ready_console();
  monochrome_ega.set_color(0, 9);
  EXPECT_EQ(screen().border, 16);
  EXPECT_EQ(monochrome_ega.attribute(), 0x00);
}

TEST_F(ConsoleTest, RefusedArgumentsAreIllegalFunctionCalls) {
  Console console = ready_console();
  EXPECT_FATAL(console.locate(0, 1), 5);
  EXPECT_FATAL(console.locate(26, 1), 5);
  EXPECT_FATAL(console.locate(1, 0), 5);
  EXPECT_FATAL(console.locate(1, 81), 5);
  EXPECT_FATAL(console.locate_column(300), 5);
  EXPECT_FATAL(console.set_color(32), 5);
  EXPECT_FATAL(console.set_color(-1), 5);
  EXPECT_FATAL(console.set_color(7, 16), 5);
  EXPECT_FATAL(console.set_color(7, 0, 16), 5);
  EXPECT_FATAL(console.set_width(81), 5);
  console.set_key_line(true);
  EXPECT_FATAL(console.locate(25, 1), 5);
}

TEST_F(ConsoleTest, RefusalsStopWithTheMessageLine) {
  Console console = ready_console();
  try {
    console.locate(99, 1);
    FAIL() << "locate(99, 1) did not stop";
  } catch (const testing::FatalStop& stop) {
    EXPECT_TRUE(std::regex_match(
        stop.message,
        std::regex("Illegal function call in module ORVANDEL at address [0-9A-F]{4}:[0-9A-F]{4}")))
        << stop.message;
  }
}

TEST_F(ConsoleTest, ClearFillsEveryRowAndHomesTheCursor) {
  simulated::mutable_screen().cells[24][79] = simulated::Cell{'x', 0x1F};
  simulated::mutable_screen().cells[0][0] = simulated::Cell{'y', 0x4E};
  Console console = ready_console();
  console.locate(12, 40);
  console.set_color(7, 1);
  console.clear();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(screen().at(row, column), (simulated::Cell{' ', 0x17})) << row << "," << column;
    }
  }
  EXPECT_EQ(console.row(), 1);
  EXPECT_EQ(console.column(), 1);
}

// The set-up switches only when it must, and the end switches back only then.
TEST_F(ConsoleTest, SetUpAndCloseByStartMode) {
  struct Case {
    Adapter adapter;
    std::uint8_t start_mode;
    std::uint8_t mode_while_shown;
    bool switched;
  };
  const Case cases[] = {
      {Adapter::ega, 3, 3, false},   {Adapter::cga, 2, 3, true},  {Adapter::cga, 0, 3, true},
      {Adapter::cga, 1, 3, true},    {Adapter::mda, 7, 7, false}, {Adapter::ega, 7, 7, false},
      {Adapter::vga, 0x13, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start mode " + std::to_string(c.start_mode));
    install_test_machine({.adapter = c.adapter, .start_mode = c.start_mode});
    simulated::mutable_screen().cursor_shape = 0x0D0E;
    simulated::mutable_screen().page = 0;
    Console console = ready_console();
    EXPECT_EQ(screen().mode, c.mode_while_shown);
    EXPECT_EQ(screen().cursor_shape, pc::HIDDEN_CURSOR_SHAPE);
    console.locate(3, 10);
    console.print_text("report", PrintEnd::semicolon);
    console.locate(23, 1);
    console.close();
    EXPECT_EQ(screen().mode, c.start_mode);
    EXPECT_EQ(screen().cursor_shape, 0x0D0E);
    EXPECT_EQ(row_text(screen(), 3, 10, 15), c.switched ? "      " : "report");
    EXPECT_EQ(screen().cursor_row, c.switched ? 1 : 23);
    EXPECT_EQ(screen().cursor_column, 1);
  }
}

TEST_F(ConsoleTest, CloseRestoresThePageAndRewritesTheKeyLine) {
  install_test_machine({.adapter = Adapter::cga, .start_mode = 3});
  simulated::mutable_screen().page = 1;
  Console console = ready_console();
  EXPECT_EQ(screen().page, 1);
  console.locate(25, 1);
  console.print_text("stray text", PrintEnd::semicolon);
  console.locate(23, 1);
  console.close();
  EXPECT_EQ(screen().page, 1);
  EXPECT_EQ(row_text(screen(), 25), std::string(80, ' '));
  EXPECT_EQ(screen().at(25, 1).attribute, 0x07);
}

TEST_F(ConsoleTest, CloseAfterASwitchSelectsTheStartPageAgain) {
  install_test_machine({.adapter = Adapter::cga, .start_mode = 2});
  simulated::mutable_screen().page = 1;
  Console console = ready_console();
  EXPECT_EQ(screen().page, 0);
  console.close();
  EXPECT_EQ(screen().mode, 2);
  EXPECT_EQ(screen().page, 1);
}

}  // namespace
}  // namespace orv
