/*
 * Drives the text console against a simulated screen and checks the cells, colours, cursor, mode
 * and page it leaves behind. A test installs a machine, opens and sets up a console, prints, then
 * reads the result from the screen or from the console's own row and column. Machine and screen
 * are shared state, so a test that needs another adapter or start mode installs it before the
 * console is opened. Rows and columns count from 1, and column 81 stands for a full row whose
 * advance is still pending.
 */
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

// A fresh machine goes in before each test, so text, colours and cursor of one test cannot reach
// the next.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { install_test_machine(); }

  // A console after the report's set-up steps.
  static Console ready_console() {
    // Set-up may switch the display mode, which blanks the screen, so the machine a test needs
    // must be in place before this call.
    Console console;
    console_open(&console);
    set_up_console(&console);
    return console;
  }
};

// The test machine with the display adapter in the start mode.
Machine display_machine(Adapter adapter, std::uint8_t start_mode) {
  Machine machine = default_machine();
  machine.adapter = adapter;
  machine.start_mode = start_mode;
  return machine;
}

// Eight characters from column 75 would reach column 82, and only six cells are left. The item
// moves to row 6 whole instead of being split, and the cursor ends one past it, at column 9.
TEST_F(ConsoleTest, ItemThatDoesNotFitMovesToTheNextRow) {
  Console console = ready_console();
  console_locate(&console, 5, 75);
  console_print_chars(&console, "ABCDEFGH", PRINT_SEMICOLON);
  EXPECT_EQ(row_text(screen(), 5, 75, 80), "      ");
  EXPECT_EQ(row_text(screen(), 6, 1, 8), "ABCDEFGH");
  EXPECT_EQ(console_row(&console), 6);
  EXPECT_EQ(console_column(&console), 9);
}

// Ten characters from column 71 end exactly at column 80. The pending advance and the newline must
// merge into one, so "next" lands on row 4 and not on row 5.
TEST_F(ConsoleTest, ItemThatJustFitsStaysAndNewlineGivesOneAdvance) {
  Console console = ready_console();
  console_locate(&console, 3, 71);
  console_print_chars(&console, "0123456789", PRINT_NEWLINE);
  EXPECT_EQ(row_text(screen(), 3, 71, 80), "0123456789");
  console_print_chars(&console, "next", PRINT_SEMICOLON);
  EXPECT_EQ(row_text(screen(), 4, 1, 4), "next");
}

// Column 81 is a waiting state: the row advances only when another character is really written.
// The empty item therefore leaves the cursor on row 2, and "y" goes to row 3, column 1.
TEST_F(ConsoleTest, FullLineLeavesTheCursorPendingUntilTheNextCharacter) {
  Console console = ready_console();
  console_locate(&console, 2, 1);
  const Text full_row = text_repeated('x', 80);
  console_print_text(&console, &full_row, PRINT_SEMICOLON);
  EXPECT_EQ(row_text(screen(), 2), std::string(80, 'x'));
  EXPECT_EQ(console_row(&console), 2);
  EXPECT_EQ(console_column(&console), 81);
  console_print_chars(&console, "", PRINT_SEMICOLON);
  EXPECT_EQ(console_row(&console), 2);
  console_print_chars(&console, "y", PRINT_SEMICOLON);
  EXPECT_EQ(row_text(screen(), 3, 1, 2), "y ");
  EXPECT_EQ(console_column(&console), 2);
}

// Zones start at columns 1, 15, 29, 43 and 57, 14 apart. A comma goes to the next start, so 44 and
// 56 both lead to 57. From column 57 on there is no further zone, and the cursor advances to the
// next row.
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
    // Installed again for each case, because the coloured blanks of the case before would upset
    // the attribute check.
    install_test_machine();
    Console console = ready_console();
    console_locate(&console, 10, c.start);
    console_set_colors(&console, 0, 2);
    console_print_chars(&console, "", PRINT_COMMA);
    EXPECT_EQ(console_row(&console), c.row_after);
    EXPECT_EQ(console_column(&console), c.column_after);
    // A comma that stays on the row fills the gap with blanks in the current colours: from column
    // 1 to 15 it writes 14 cells of attribute 0x20. One that advances writes nothing, so all of
    // row 10 keeps 0x07.
    const int written = c.row_after == 10 ? c.column_after - c.start : 0;
    for (int column = 1; column <= 80; ++column) {
      const bool blank_in_colour = column >= c.start && column < c.start + written;
      EXPECT_EQ(screen().at(10, column).attribute, blank_in_colour ? 0x20 : 0x07) << column;
    }
  }
}

// The comma finds the cursor at pending column 81, past the last zone. It must use up the pending
// advance and not add a second, which would end on row 6.
TEST_F(ConsoleTest, CommaAtThePendingColumnAdvances) {
  Console console = ready_console();
  console_locate(&console, 4, 71);
  console_print_chars(&console, "0123456789", PRINT_COMMA);
  EXPECT_EQ(console_row(&console), 5);
  EXPECT_EQ(console_column(&console), 1);
}

// Only rows 1 to 24 scroll. "second" moves from row 2 to row 1, "bottom" from 24 to 23, row 24
// comes up blank and the cursor stays on it, while row 25 keeps its text.
TEST_F(ConsoleTest, NewlineOnRow24ScrollsTheWindowAndLeavesRow25) {
  Console console = ready_console();
  console_locate(&console, 1, 1);
  console_print_chars(&console, "top", PRINT_SEMICOLON);
  console_locate(&console, 2, 1);
  console_print_chars(&console, "second", PRINT_SEMICOLON);
  console_locate(&console, 25, 1);
  console_print_chars(&console, "row 25", PRINT_SEMICOLON);
  console_locate(&console, 24, 1);
  console_print_chars(&console, "bottom", PRINT_NEWLINE);
  EXPECT_EQ(row_text(screen(), 1, 1, 6), "second");
  EXPECT_EQ(row_text(screen(), 23, 1, 6), "bottom");
  EXPECT_EQ(row_text(screen(), 24, 1, 6), "      ");
  EXPECT_EQ(row_text(screen(), 25, 1, 6), "row 25");
  EXPECT_EQ(console_row(&console), 24);
  EXPECT_EQ(console_column(&console), 1);
}

// A form's text is written without the fit rule: the run of cells that meets the right
// edge of row 24 goes on in the window scrolled up, never on the key line.
TEST_F(ConsoleTest, FormTextRunsOverTheRightEdgeOfTheWindowsLastRow) {
  Console console = ready_console();
  console_locate(&console, 1, 1);
  console_print_chars(&console, "top", PRINT_SEMICOLON);
  console_locate(&console, 24, 76);
  // The form comes out as nine characters, "ABCDEFGH5". Five fill columns 76 to 80, the window
  // scrolls, and "FGH5" follows on row 24, leaving the cursor at column 5.
  const Text form = text_of("ABCDEFGH#");
  console_print_using_integer(&console, &form, 5, PRINT_SEMICOLON);
  EXPECT_EQ(row_text(screen(), 1, 1, 3), "   ");
  EXPECT_EQ(row_text(screen(), 23, 70, 80), "      ABCDE");
  EXPECT_EQ(row_text(screen(), 24, 1, 6), "FGH5  ");
  EXPECT_EQ(row_text(screen(), 25), std::string(80, ' '));
  EXPECT_EQ(console_row(&console), 24);
  EXPECT_EQ(console_column(&console), 5);
}

// The display's run of cells stops at the row's end: what lies beyond is left out.
TEST_F(ConsoleTest, DisplayRunLeavesOutWhatLiesBeyondTheRow) {
  ready_console();
  // Called below the console, so no wrapping applies: columns 77 to 80 take "abcd", and "ef" must
  // not spill into row 4.
  video_put_cells(3, 77, "abcdef", 6, 0x1E);
  video_put_cells(26, 1, "xyz", 3, 0x1E);
  EXPECT_EQ(row_text(screen(), 3, 76, 80), " abcd");
  EXPECT_EQ(screen().at(3, 80), (simulated::Cell{'d', 0x1E}));
  EXPECT_EQ(row_text(screen(), 4, 1, 3), "   ");
  EXPECT_EQ(screen().at(4, 1).attribute, 0x07);
}

// Row 25 lies outside the scrolling window, so a newline there leads back to row 24, the window's
// last row.
TEST_F(ConsoleTest, NewlineOnRow25ScrollsAndReturnsToRow24) {
  Console console = ready_console();
  console_locate(&console, 25, 1);
  console_print_chars(&console, "", PRINT_NEWLINE);
  EXPECT_EQ(console_row(&console), 24);
}

// The foreground's low four bits go to bits 0 to 3 and its 16 to the top bit, while the background
// gives only its low three bits. So background 9 acts as 1 (0x10), and 31 on 15 gives 0x80 + 0x70
// + 0x0F = 0xFF.
TEST_F(ConsoleTest, AttributeFromForegroundAndBackground) {
  struct Case {
    int foreground;
    int background;
    unsigned attribute;
  };
  const Case cases[] = {{7, 0, 0x07},  {0, 9, 0x10},   {14, 0, 0x0E},
                        {16, 0, 0x80}, {31, 15, 0xFF}, {0, 7, 0x70}};
  Console console = ready_console();
  for (const Case& c : cases) {
    console_set_colors(&console, c.foreground, c.background);
    EXPECT_EQ(console_attribute(&console), c.attribute) << c.foreground << " on " << c.background;
  }
}

// In mode 7 a background survives only if it reduces to 7 and the foreground is 0 or 8. So 8 on 15
// gives 0x78, but 1 on 7 drops the background and gives 0x01.
TEST_F(ConsoleTest, EgaInMonochromeModeKeepsOnlyReverseVideoBackgrounds) {
  install_test_machine(display_machine(ADAPTER_EGA, 7));
  Console console = ready_console();
  struct Case {
    int foreground;
    int background;
    unsigned attribute;
  };
  const Case cases[] = {{0, 7, 0x70}, {0, 15, 0x70}, {8, 15, 0x78}, {0, 4, 0x00},
                        {1, 7, 0x01}, {0, 9, 0x00},  {7, 0, 0x07}};
  for (const Case& c : cases) {
    console_set_colors(&console, c.foreground, c.background);
    EXPECT_EQ(console_attribute(&console), c.attribute) << c.foreground << " on " << c.background;
  }
}

// The same adapter as in the monochrome test, in mode 3: the rule that drops backgrounds depends
// on the mode, not on the adapter alone.
TEST_F(ConsoleTest, ColourAdapterInMode3KeepsEveryBackground) {
  install_test_machine(display_machine(ADAPTER_EGA, 3));
  Console console = ready_console();
  console_set_colors(&console, 0, 4);
  EXPECT_EQ(console_attribute(&console), 0x40u);
}

// A background of 8 or more adds 16 to the border colour, so border 3 becomes 19 with background 9
// and stays 3 with background 1. On the VGA machine the border is left at 0.
TEST_F(ConsoleTest, BorderIsSetExceptOnDisplaysWithTheirOwnPalette) {
  install_test_machine(display_machine(ADAPTER_CGA, 3));
  Console cga = ready_console();
  console_set_colors_and_border(&cga, 7, 9, 3);
  EXPECT_EQ(screen().border, 3 + 16);
  console_set_colors_and_border(&cga, 7, 8, 3);
  EXPECT_EQ(screen().border, 3 + 16) << "background 8 is the first bright one";
  console_set_colors_and_border(&cga, 7, 1, 3);
  EXPECT_EQ(screen().border, 3);

  install_test_machine(display_machine(ADAPTER_VGA, 3));
  Console vga = ready_console();
  console_set_colors_and_border(&vga, 7, 9, 3);
  EXPECT_EQ(screen().border, 0);

  // The border follows the background asked for, before the monochrome rule drops it.
  install_test_machine(display_machine(ADAPTER_EGA, 7));
  Console monochrome_ega = ready_console();
  // No border colour is given here, so the 16 read back comes from the bright background alone.
  console_set_colors(&monochrome_ega, 0, 9);
  EXPECT_EQ(screen().border, 16);
  EXPECT_EQ(console_attribute(&monochrome_ega), 0x00u);
}

TEST_F(ConsoleTest, RefusedArgumentsAreIllegalFunctionCalls) {
  Console console = ready_console();
  EXPECT_FATAL(console_locate(&console, 0, 1), 5);
  EXPECT_FATAL(console_locate(&console, 26, 1), 5);
  EXPECT_FATAL(console_locate(&console, 1, 0), 5);
  EXPECT_FATAL(console_locate(&console, 1, 81), 5);
  EXPECT_FATAL(console_locate_column(&console, 300), 5);
  EXPECT_FATAL(console_set_foreground(&console, 32), 5);
  EXPECT_FATAL(console_set_foreground(&console, -1), 5);
  EXPECT_FATAL(console_set_colors(&console, 7, 16), 5);
  EXPECT_FATAL(console_set_colors_and_border(&console, 7, 0, 16), 5);
  EXPECT_FATAL(console_set_width(&console, 81), 5);
  // Row 25 can be reached in the other tests. Showing the key line takes it away, so the same call
  // is now refused.
  console_set_key_line(&console, true);
  EXPECT_FATAL(console_locate(&console, 25, 1), 5);
}

TEST_F(ConsoleTest, RefusalsStopWithTheMessageLine) {
  Console console = ready_console();
  try {
    console_locate(&console, 99, 1);
    FAIL() << "locate(99, 1) did not stop";
  } catch (const testing::FatalStop& stop) {
    // The address is matched by its shape only, four hex digits on each side of the colon, since
    // its value is not part of what is checked.
    EXPECT_TRUE(std::regex_match(
        stop.message,
        std::regex("Illegal function call in module ORVANDEL at address [0-9A-F]{4}:[0-9A-F]{4}")))
        << stop.message;
  }
}

TEST_F(ConsoleTest, ClearFillsEveryRowAndHomesTheCursor) {
  // The array counts from 0, so this is row 25, column 80. The two planted corners show that
  // clearing covers the whole screen, row 25 included, which scrolling leaves alone.
  simulated::mutable_screen().cells[24][79] = simulated::Cell{'x', 0x1F};
  simulated::mutable_screen().cells[0][0] = simulated::Cell{'y', 0x4E};
  Console console = ready_console();
  console_locate(&console, 12, 40);
  console_set_colors(&console, 7, 1);
  console_clear(&console);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(screen().at(row, column), (simulated::Cell{' ', 0x17})) << row << "," << column;
    }
  }
  EXPECT_EQ(console_row(&console), 1);
  EXPECT_EQ(console_column(&console), 1);
}

// The set-up switches only when it must, and the end switches back only then.
TEST_F(ConsoleTest, SetUpAndCloseByStartMode) {
  struct Case {
    Adapter adapter;
    std::uint8_t start_mode;
    std::uint8_t mode_while_shown;
    bool switched;
  };
  // Modes 3 and 7 are kept as found. The others are switched to 3 for the report and back at the
  // end.
  const Case cases[] = {
      {ADAPTER_EGA, 3, 3, false},   {ADAPTER_CGA, 2, 3, true},  {ADAPTER_CGA, 0, 3, true},
      {ADAPTER_CGA, 1, 3, true},    {ADAPTER_MDA, 7, 7, false}, {ADAPTER_EGA, 7, 7, false},
      {ADAPTER_VGA, 0x13, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start mode " + std::to_string(c.start_mode));
    install_test_machine(display_machine(c.adapter, c.start_mode));
    simulated::mutable_screen().cursor_shape = 0x0D0E;
    simulated::mutable_screen().page = 0;
    Console console = ready_console();
    EXPECT_EQ(screen().mode, c.mode_while_shown);
    EXPECT_EQ(screen().cursor_shape, PC_HIDDEN_CURSOR_SHAPE);
    console_locate(&console, 3, 10);
    console_print_chars(&console, "report", PRINT_SEMICOLON);
    console_locate(&console, 23, 1);
    console_close(&console);
    EXPECT_EQ(screen().mode, c.start_mode);
    EXPECT_EQ(screen().cursor_shape, 0x0D0E);
    // A mode switch blanks the screen and homes the cursor. Without one, the report stays readable
    // and the cursor remains on row 23, where it was put before closing.
    EXPECT_EQ(row_text(screen(), 3, 10, 15), c.switched ? "      " : "report");
    EXPECT_EQ(screen().cursor_row, c.switched ? 1 : 23);
    EXPECT_EQ(screen().cursor_column, 1);
  }
}

// No switch happens in mode 3, so page 1 stays in use throughout. Closing blanks row 25 in
// attribute 0x07, which removes the stray text.
TEST_F(ConsoleTest, CloseRestoresThePageAndRewritesTheKeyLine) {
  install_test_machine(display_machine(ADAPTER_CGA, 3));
  simulated::mutable_screen().page = 1;
  Console console = ready_console();
  EXPECT_EQ(screen().page, 1);
  console_locate(&console, 25, 1);
  console_print_chars(&console, "stray text", PRINT_SEMICOLON);
  console_locate(&console, 23, 1);
  console_close(&console);
  EXPECT_EQ(screen().page, 1);
  EXPECT_EQ(row_text(screen(), 25), std::string(80, ' '));
  EXPECT_EQ(screen().at(25, 1).attribute, 0x07);
}

// Switching modes lands on page 0, both at set-up and at the end, so closing has to select page 1
// after it has restored mode 2.
TEST_F(ConsoleTest, CloseAfterASwitchSelectsTheStartPageAgain) {
  install_test_machine(display_machine(ADAPTER_CGA, 2));
  simulated::mutable_screen().page = 1;
  Console console = ready_console();
  EXPECT_EQ(screen().page, 0);
  console_close(&console);
  EXPECT_EQ(screen().mode, 2);
  EXPECT_EQ(screen().page, 1);
}

}  // namespace
}  // namespace orv
