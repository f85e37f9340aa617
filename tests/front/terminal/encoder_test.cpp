/*
 * Encodes simulated 25 by 80 text screens into terminal bytes and checks what a terminal would
 * show for them. Most tests build a Screen with put_text, sample_screen or xt_report, describe the
 * terminal with capabilities, and feed the result of encode_screen to a TerminalGrid, which is
 * then compared cell by cell with the screen. The grid must have the size given in the
 * capabilities, or the comparison means nothing. Other tests read the bytes themselves, for rules
 * that a correct picture cannot prove, such as which escapes are used and how often colours
 * change.
 */
#include "front/terminal/encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "front/commands/profile_file.h"
#include "report/run_report.h"
#include "support/case_names.h"
#include "support/source_files.h"
#include "support/terminal_expectations.h"
#include "support/terminal_grid.h"
#include "support/test_machine.h"

namespace orv::terminal {
namespace {

using simulated::Cell;
using simulated::Screen;
using testing::shows_screen;
using testing::TerminalGrid;

// Row and column count from 1 as on the screen, while cells counts from 0. Nothing wraps, so the
// text has to end by column 80. Spaces are written like other characters and carry the attribute,
// which is how the colour bars are drawn.
void put_text(Screen& screen, int row, int column, const std::string& text,
              std::uint8_t attribute = 0x07) {
  for (char c : text) {
    // The cast keeps codes above 127 intact where char is signed: '\xC9' has to become glyph 201,
    // not a negative number.
    screen.cells[row - 1][column++ - 1] = Cell{static_cast<std::uint8_t>(c), attribute};
  }
}

// A screen that holds every glyph and every attribute, a frame, colour bars and runs of
// blanks, with the cursor where the report leaves it.
Screen sample_screen() {
  Screen screen;
  // The frame is 1 + 77 + 1 = 79 columns wide, so its right edge stands in column 79 and column 80
  // stays blank.
  put_text(screen, 1, 1, "\xC9" + std::string(77, '\xCD') + "\xBB");
  put_text(screen, 2, 1, "\xBA");
  put_text(screen, 2, 31, "Orvandelmuir v 2.3", 0x0E);
  put_text(screen, 2, 79, "\xBA");
  // All 256 glyphs, 64 to a row, fill rows 5 to 8. Glyph 200 goes to cells[7][8], which is row 8,
  // column 9. The codes below 32 are included, so the encoder must never pass them on as control
  // characters.
  for (int glyph = 0; glyph < 256; ++glyph) {
    screen.cells[4 + glyph / 64][glyph % 64] = Cell{static_cast<std::uint8_t>(glyph), 0x07};
  }
  // Rows 10 to 13 hold the attributes in the same layout. Odd ones colour a blank and even ones a
  // letter: attribute 30 gives 'A' + 4, an E, in row 10, column 31. Blanks and letters thus
  // alternate, and both ways of drawing a cell meet many backgrounds.
  for (int attribute = 0; attribute < 256; ++attribute) {
    screen.cells[9 + attribute / 64][attribute % 64] =
        Cell{static_cast<std::uint8_t>(attribute % 2 ? ' ' : 'A' + attribute % 26),
             static_cast<std::uint8_t>(attribute)};
  }
  for (int bar = 0; bar < 8; ++bar) {
    put_text(screen, 14 + bar, 5, "Color  " + std::to_string(bar) + " ");
    // The shift puts the bar's number into the background bits and leaves foreground 0: bar 3
    // becomes attribute 0x30.
    put_text(screen, 14 + bar, 15, std::string(19, ' '), static_cast<std::uint8_t>(bar << 4));
    put_text(screen, 14 + bar, 42, "Line " + std::to_string(bar));
  }
  put_text(screen, 23, 40, "Today is Wednesday, September 28, 1988.");
  // A lit bottom row of full width reaches the last cell of a 25 by 80 terminal, where a careless
  // write would wrap and scroll the top row away.
  put_text(screen, 25, 1, std::string(80, ' '), 0x70);
  screen.cursor_row = 23;
  screen.cursor_column = 1;
  return screen;
}

// The defaults describe a UTF-8 terminal of exactly the screen's size. The members not listed in
// the braces keep their own defaults, so a test about erase_characters or cursor_control assigns
// them afterwards.
terminal::TerminalCapabilities capabilities(terminal::DisplayStyle style, int rows = 25,
                                            int columns = 80, bool utf8 = true,
                                            bool erase_fills_background = true) {
  return terminal::TerminalCapabilities{style, utf8, terminal::TerminalSize{rows, columns},
                                        erase_fills_background};
}

// The parameters of every control sequence (ESC [ digits and semicolons) that ends in
// final, in the order written.
std::vector<std::string> sequence_parameters(const std::string& bytes, char final) {
  std::vector<std::string> parameters;
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 1)) {
    // The search stops at the first character that is neither digit nor semicolon. ESC [ 12 X
    // yields "12" for the final X, and a sequence without parameters yields an empty string. In a
    // private one such as ESC [ ? 25 h it stops at the question mark, so that is never counted,
    // and a sequence cut off at the end is skipped.
    const std::size_t end = bytes.find_first_not_of("0123456789;", at + 2);
    if (end != std::string::npos && bytes[end] == final) {
      parameters.push_back(bytes.substr(at + 2, end - at - 2));
    }
  }
  return parameters;
}

// The bytes hold an erase of characters (ECH).
bool has_erase(const std::string& bytes) {
  // An erase without a count still adds an empty string to the list, so it is found as well.
  return !sequence_parameters(bytes, 'X').empty();
}

// One terminal to paint on. The last member has a default so that only the cases for GNU Screen
// need to give it.
struct TerminalCase {
  const char* name;
  terminal::DisplayStyle style;
  int rows;
  int columns;
  bool utf8;
  bool erase_fills_background = true;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures; without it the
// raw bytes of the struct would appear.
void PrintTo(const TerminalCase& terminal, std::ostream* out) {
  *out << terminal.name;
}

class PaintedScreen : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(PaintedScreen, TerminalShowsEveryCellAndGivesItsStateBack) {
  const TerminalCase& terminal = GetParam();
  const Screen screen = sample_screen();
  TerminalGrid grid(terminal.rows, terminal.columns);
  // The 200 letters cover the first rows, on 80 columns two and a half of them, and leave the
  // cursor below. Any cell the encoder forgets to paint or clear then shows an x instead of
  // passing as a blank.
  grid.feed(std::string(200, 'x') + "\r\n");  // what was on the terminal before
  const std::string bytes =
      terminal::encode_screen(screen, capabilities(terminal.style, terminal.rows, terminal.columns,
                                                   terminal.utf8, terminal.erase_fills_background));
  grid.feed(bytes);
  // Where the erase shows the terminal's own background, blanks are written out.
  EXPECT_EQ(has_erase(bytes), terminal.erase_fills_background);

  // A terminal too short for all 25 rows keeps one for the prompt, so the one with 20 rows shows
  // rows 1 to 19.
  const int painted = terminal.rows >= 25 ? 25 : terminal.rows - 1;
  EXPECT_TRUE(shows_screen(grid, screen, painted, terminal.style, terminal.utf8));
  EXPECT_EQ(grid.lines_scrolled_off(), 0) << "a row of the report scrolled away";
  for (int row = 1; row <= terminal.rows; ++row) {
    for (int column = 1; column <= terminal.columns; ++column) {
      // What remains is the margin: on 100 by 30 that is columns 81 to 100 and rows 26 to 30, on
      // 60 by 20 only the last row. It must be blank in the terminal's default colours, with no x
      // left and no report colour spilled into it.
      if (row <= painted && column <= 80) continue;
      const TerminalGrid::Cell outside = grid.cell(row, column);
      EXPECT_TRUE(outside.glyph == U' ' && testing::is_default_colour(outside.foreground) &&
                  testing::is_default_colour(outside.background))
          << "outside the screen, row " << row << " column " << column;
    }
  }
  // The prompt's fresh line: below row 23, or the last row of a smaller terminal.
  EXPECT_EQ(grid.cursor_row(), std::min(24, terminal.rows));
  EXPECT_EQ(grid.cursor_column(), 1);
  EXPECT_TRUE(grid.cursor_visible());

  // What the shell writes next comes in the terminal's own colours and wraps.
  grid.feed(std::string(static_cast<std::size_t>(terminal.columns) + 3, 'p'));
  const TerminalGrid::Cell next = grid.cell(grid.cursor_row(), 1);
  EXPECT_EQ(next.glyph, U'p') << "auto-wrap was left off";
  EXPECT_TRUE(testing::is_default_colour(next.foreground) &&
              testing::is_default_colour(next.background) && !next.bold && !next.reverse)
      << "colours were left set";
}

// The 60 by 20 case cuts the screen in both directions, and the 100 by 30 case leaves a margin on
// the right and below. The last two must produce the same picture without any erase sequence.
INSTANTIATE_TEST_SUITE_P(
    Terminals, PaintedScreen,
    ::testing::Values(TerminalCase{"Truecolour", terminal::DisplayStyle::truecolor, 25, 80, true},
                      TerminalCase{"SixteenColours", terminal::DisplayStyle::ansi16, 25, 80, true},
                      TerminalCase{"Monochrome", terminal::DisplayStyle::monochrome, 25, 80, true},
                      TerminalCase{"Small60x20", terminal::DisplayStyle::truecolor, 20, 60, true},
                      TerminalCase{"Large100x30", terminal::DisplayStyle::ansi16, 30, 100, true},
                      TerminalCase{"AsciiLocale", terminal::DisplayStyle::truecolor, 25, 80, false},
                      TerminalCase{"GnuScreen", terminal::DisplayStyle::ansi16, 25, 80, true,
                                   false},
                      TerminalCase{"GnuScreenTruecolour", terminal::DisplayStyle::truecolor, 25, 80,
                                   true, false}),
    testing::CaseName());

// Without colours an attribute is reduced to two flags. A bright foreground gives bold, and a dark
// foreground on a lit background gives reverse. Attribute 0x1F has a lit background too, but its
// bright foreground decides, so it is bold and not reversed.
TEST(MonochromeScreen, AttributesBecomeNormalBrightOrReverseVideo) {
  struct Case {
    std::uint8_t attribute;
    bool bold;
    bool reverse;
  };
  const Case cases[] = {
      {0x07, false, false},  // light grey on black: normal
      {0x0E, true, false},   // yellow: bright
      {0x70, false, true},   // black on light grey: reverse
      {0x30, false, true},   // a colour bar: dark text on a lit background
      {0x1F, true, false},   // bright white on blue stays text on a dark ground
      {0x8F, true, false},   // the blink bit is not shown
  };
  Screen screen;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    // Case i stands in column i + 1 of row 1, which is where the grid, counting from 1, is asked
    // for it below.
    screen.cells[0][i] = Cell{'M', cases[i].attribute};
  }
  TerminalGrid grid(25, 80);
  grid.feed(terminal::encode_screen(screen, capabilities(terminal::DisplayStyle::monochrome)));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const TerminalGrid::Cell shown = grid.cell(1, i + 1);
    EXPECT_EQ(shown.bold, cases[i].bold) << "attribute " << int{cases[i].attribute};
    EXPECT_EQ(shown.reverse, cases[i].reverse) << "attribute " << int{cases[i].attribute};
    EXPECT_FALSE(shown.blink);
  }
}

class MonochromeMonitorScreen : public ::testing::TestWithParam<terminal::DisplayStyle> {};

// Every attribute in mode 7, as the monochrome adapter shows it, in each style.
TEST_P(MonochromeMonitorScreen, TerminalShowsEveryAttributeAsTheAdapterDoes) {
  // The sample already holds all 256 attributes. Setting mode 7 changes only how they are to be
  // read, so the same cells test the monochrome rules.
  Screen screen = sample_screen();
  screen.mode = 7;
  TerminalGrid grid(25, 80);
  grid.feed(terminal::encode_screen(screen, capabilities(GetParam())));
  EXPECT_TRUE(shows_screen(grid, screen, 25, GetParam()));
}

// The plain style is left out because it writes text without attributes, so there would be nothing
// to compare.
INSTANTIATE_TEST_SUITE_P(Styles, MonochromeMonitorScreen,
                         ::testing::Values(terminal::DisplayStyle::truecolor,
                                           terminal::DisplayStyle::ansi256,
                                           terminal::DisplayStyle::ansi16,
                                           terminal::DisplayStyle::monochrome),
                         testing::CaseName());

// The IBM PC XT's report, on its monochrome display.
Screen xt_report() {
  const std::string profile = testing::source_path("machines/ibm-pc-xt-5160.ini");
  const OrFault<Machine> machine = commands::load_machine(profile);
  // A fatal ASSERT cannot be used in a function that returns a value. The test is marked as failed
  // and goes on with the default machine, so the missing result is never dereferenced.
  EXPECT_TRUE(machine) << fault_line(machine.fault());
  // The machine has to be installed before the report runs, because run_report takes no argument
  // and works on the simulated machine that is installed.
  testing::install_test_machine(machine ? *machine : default_machine());
  run_report();
  return simulated::report_screen();
}

// The sixteen bars stand one to a row, bar n in row 8 + n, and are 19 columns wide, from 15 to 33.
bool is_bar_cell(int row, int column) {
  return row >= 8 && row <= 23 && column >= 15 && column <= 33;
}

// Bars 7 and 15 (rows 15 and 23) are black on background 7: the adapter's reverse video.
// Every other bar is foreground 0 on another background, which it does not show.
bool is_reverse_bar_cell(int row, int column) {
  return is_bar_cell(row, column) && (row == 15 || row == 23);
}

// What black, green and bright green look like to the grid in one style. The tests for the colours
// are kept as function pointers because a truecolour cell is compared by its components and the
// others by palette number.
struct GreenStyle {
  terminal::DisplayStyle style;
  bool (*is_black)(const VTermColor&);
  bool (*is_green)(const VTermColor&);
  bool (*is_bright_green)(const VTermColor&);
};

// The kind of colour is checked first, since VTermColor is a union and the components mean
// something only for an RGB colour. A palette colour of the same shade therefore does not match.
bool rgb_is(const VTermColor& colour, int red, int green, int blue) {
  return VTERM_COLOR_IS_RGB(&colour) && colour.rgb.red == red && colour.rgb.green == green &&
         colour.rgb.blue == blue;
}
bool index_is(const VTermColor& colour, int index) {
  return VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx == index;
}

// In the 256-colour palette the numbers from 16 form a cube, 16 + 36r + 6g + b with steps from 0
// to 5. Black is 16, green with g = 3 is 34, and bright green with r = 1, g = 5, b = 1 is 83. The
// sixteen-colour style uses the basic numbers 0, 2 and 10 instead.
const GreenStyle GREEN_STYLES[] = {
    {terminal::DisplayStyle::truecolor, [](const VTermColor& c) { return rgb_is(c, 0, 0, 0); },
     [](const VTermColor& c) { return rgb_is(c, 0x00, 0xAA, 0x00); },
     [](const VTermColor& c) { return rgb_is(c, 0x55, 0xFF, 0x55); }},
    {terminal::DisplayStyle::ansi256, [](const VTermColor& c) { return index_is(c, 16); },
     [](const VTermColor& c) { return index_is(c, 34); },
     [](const VTermColor& c) { return index_is(c, 83); }},
    {terminal::DisplayStyle::ansi16, [](const VTermColor& c) { return index_is(c, 0); },
     [](const VTermColor& c) { return index_is(c, 2); },
     [](const VTermColor& c) { return index_is(c, 10); }},
};

TEST(XtOnItsMonitor, GreenOnlyWithBarsOnlyWhereTheAdapterShowsThem) {
  const Screen screen = xt_report();
  // The expectations below hold only for the monochrome display, so another mode ends the test at
  // once instead of failing in cell after cell.
  ASSERT_EQ(screen.mode, 7);
  for (const GreenStyle& green : GREEN_STYLES) {
    TerminalGrid grid(25, 80);
    grid.feed(terminal::encode_screen(screen, capabilities(green.style)));
    int faults = 0;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const TerminalGrid::Cell shown = grid.cell(row, column);
        const bool lit = green.is_green(shown.background);
        const bool blank = shown.glyph == U' ';
        const bool glyph_green =
            green.is_green(shown.foreground) || green.is_bright_green(shown.foreground);
        // A cell is wrong if its background is lit anywhere but on the two reverse bars, if an
        // unlit background is not black, if a visible glyph is not green, or if it is underlined.
        // The foreground of a blank is not judged, because nobody can see it.
        const bool fault = lit != is_reverse_bar_cell(row, column) ||
                           (!lit && !green.is_black(shown.background)) ||
                           (!blank && !glyph_green) || shown.underline;
        // The count rises only for a faulty cell, and only the first five are reported, so one
        // broken rule does not print up to 2000 messages.
        if (fault && ++faults <= 5) {
          ADD_FAILURE() << "style " << static_cast<int>(green.style) << ", row " << row
                        << " column " << column;
        }
      }
    }
    // The header's yellow (14) is the bright shade; the rest of the text the normal one.
    EXPECT_TRUE(green.is_bright_green(grid.cell(2, 31).foreground));
    EXPECT_TRUE(green.is_green(grid.cell(6, 5).foreground));
    EXPECT_TRUE(shows_screen(grid, screen, 25, green.style));
  }
}

TEST(XtOnItsMonitor, WithoutColourReverseOnlyOnTheTwoBarsAndBoldOnlyInTheHeader) {
  const Screen screen = xt_report();
  TerminalGrid grid(25, 80);
  grid.feed(terminal::encode_screen(screen, capabilities(terminal::DisplayStyle::monochrome)));
  int faults = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const TerminalGrid::Cell shown = grid.cell(row, column);
      // Only the text inside the frame in rows 2 and 3 is bright. The frame's own sides in columns
      // 1 and 79 are normal and have to be excluded.
      const bool header_glyph =
          (row == 2 || row == 3) && shown.glyph != U' ' && column > 1 && column < 79;
      const bool fault = shown.reverse != is_reverse_bar_cell(row, column) ||
                         (shown.glyph != U' ' && shown.bold != header_glyph) || shown.underline;
      if (fault && ++faults <= 5) ADD_FAILURE() << "row " << row << " column " << column;
    }
  }
  EXPECT_TRUE(shows_screen(grid, screen, 25, terminal::DisplayStyle::monochrome));
}

// The attributes that underline here, 0x01, 0x09 and 0x11, all have 1 in their low three bits,
// whatever the bright and background bits say. 0x07 and 0x70 do not, so columns 7 to 10 must stay
// without a line.
TEST(MonochromeMonitorScreen, UnderlineWhereTheAdapterUnderlines) {
  Screen screen;
  screen.mode = 7;
  put_text(screen, 1, 1, "UU", 0x01);
  put_text(screen, 1, 3, "BB", 0x09);
  put_text(screen, 1, 5, "  ", 0x01);  // an underlined blank shows its line
  put_text(screen, 1, 7, "NN", 0x07);
  put_text(screen, 1, 9, "RR", 0x70);
  put_text(screen, 1, 11, "11", 0x11);
  for (const terminal::DisplayStyle style :
       {terminal::DisplayStyle::truecolor, terminal::DisplayStyle::ansi16,
        terminal::DisplayStyle::monochrome}) {
    TerminalGrid grid(25, 80);
    grid.feed(terminal::encode_screen(screen, capabilities(style)));
    for (int column = 1; column <= 12; ++column) {
      const bool underlined = column <= 6 || column >= 11;
      EXPECT_EQ(grid.cell(1, column).underline, underlined)
          << "style " << static_cast<int>(style) << ", column " << column;
    }
    EXPECT_FALSE(grid.cell(1, 13).underline) << "the underline was left on";
    EXPECT_FALSE(grid.cell(2, 1).underline) << "the underline was left on";
  }
}

TEST(PaintedScreenBytes, BlanksAreSpacesOnATerminalNotKnownToErase) {
  terminal::TerminalCapabilities vt100 = capabilities(terminal::DisplayStyle::monochrome);
  // The background setting stays true, so this shows that erase_characters alone is enough to
  // forbid the erase, even where it would fill correctly.
  vt100.erase_characters = false;
  const Screen screen = sample_screen();
  const std::string bytes = terminal::encode_screen(screen, vt100);
  EXPECT_FALSE(has_erase(bytes));
  TerminalGrid grid(25, 80);
  grid.feed(bytes);
  EXPECT_TRUE(shows_screen(grid, screen, 25, terminal::DisplayStyle::monochrome));
}

// The parameters of every SGR sequence that sets something (not the plain resets).
std::vector<std::string> colour_changes(const std::string& bytes) {
  // A reset written as ESC [ m has no parameters and arrives as an empty string, which is removed
  // here. What is left are the sequences that choose a colour or another attribute.
  std::vector<std::string> changes = sequence_parameters(bytes, 'm');
  std::erase(changes, std::string());
  return changes;
}

TEST(PaintedScreenBytes, ColourChangesOnlyWhereTheColourChanges) {
  Screen screen;
  put_text(screen, 1, 1, std::string(80, 'a'));
  put_text(screen, 2, 1, std::string(40, 'b'), 0x1E);
  put_text(screen, 2, 41, std::string(40, 'c'), 0x1E);
  put_text(screen, 3, 1, "  d  ", 0x17);  // the blanks around d need only the background
  const std::string bytes =
      terminal::encode_screen(screen, capabilities(terminal::DisplayStyle::truecolor));
  // Four changes are enough. Row 1 sets grey on black and row 2 sets yellow on blue. The blanks
  // that open row 3 keep the blue and need nothing, d changes only the foreground, and the black
  // cells after the blue ones change only the background.
  EXPECT_EQ(colour_changes(bytes),
            (std::vector<std::string>{"38;2;170;170;170;48;2;0;0;0", "38;2;255;255;85;48;2;0;0;170",
                                      "38;2;170;170;170", "48;2;0;0;0"}));
  // The b and c halves were put there separately but share one attribute, so they must come out as
  // 80 letters with nothing between them.
  EXPECT_NE(bytes.find(std::string(40, 'b') + std::string(40, 'c')), std::string::npos);
  EXPECT_EQ(bytes.find(";1H"), std::string::npos) << "a cursor move inside the screen";
}

// For this ending the position depends on the content and not on the screen's own cursor. Row 10
// holds only spaces, but their blue background is visible, so it counts as the last row; looking
// at glyphs alone would give row 9.
TEST(PaintedScreenBytes, FatalEndingLeavesTheCursorOnTheLastRowShowingAnything) {
  Screen screen;
  put_text(screen, 9, 5, "Color  1 ");
  put_text(screen, 10, 15, "   ", 0x10);  // a bar: blank glyphs, lit background
  TerminalGrid grid(25, 80);
  grid.feed(terminal::encode_screen(screen, capabilities(terminal::DisplayStyle::ansi16),
                                    terminal::ScreenEnding::message_below_content));
  EXPECT_EQ(grid.cursor_row(), 10);
  EXPECT_EQ(grid.cursor_column(), 1);
  EXPECT_TRUE(grid.cursor_visible());
}

// From the cursor's line the painting stops at the last row showing anything, below the
// text already on the terminal, for the fatal message's own line end.
TEST(PaintedScreenBytes, FatalEndingFromTheCursorLineStopsAtTheLastRowShowingAnything) {
  Screen screen;
  put_text(screen, 9, 5, "Color  1 ");
  put_text(screen, 10, 15, "   ", 0x10);
  TerminalGrid grid(25, 80);
  // The command line takes row 1, so every row of the report lands one lower: its row 9 is read
  // back from row 10, and its last visible row leaves the cursor on row 11. Painting all 25 rows
  // from here would scroll the command line away.
  grid.feed("$ orvandelmuir --inline\r\n");
  grid.feed(terminal::encode_screen(screen, capabilities(terminal::DisplayStyle::ansi16),
                                    terminal::ScreenEnding::message_below_content,
                                    terminal::Placement::from_cursor_line));
  EXPECT_EQ(grid.row_text(1), "$ orvandelmuir --inline");
  EXPECT_EQ(grid.row_text(10), "    Color  1");
  EXPECT_EQ(grid.cursor_row(), 11);
  EXPECT_EQ(grid.cursor_column(), 1);
  EXPECT_TRUE(grid.cursor_visible());
  EXPECT_EQ(grid.lines_scrolled_off(), 0);
}

// Colour into a pipe or a file (less -R, a saved copy): the colour changes are the only
// escapes, the rows are lines of text, and shown on a terminal they give the screen.
// The bytes are gathered in a buffer of a fixed size: a screen whose every cell changes the
// whole pen and holds a three-byte glyph still fits, in every style.
TEST(PaintedScreenBytes, LargestScreenFitsItsBuffer) {
  Screen screen;
  screen.mode = 7;  // the monochrome monitor underlines
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // Neighbouring cells differ in foreground and background, so no cell can reuse the pen of
      // the one before. This holds across row ends too, since column 80 has 0x0F and column 1 has
      // 0x71. Glyph 0xB0 takes three bytes in UTF-8.
      screen.cells[row - 1][column - 1] =
          Cell{0xB0, column % 2 ? std::uint8_t{0x71} : std::uint8_t{0x0F}};
    }
  }
  Screen colour = screen;
  colour.mode = 3;
  for (const terminal::DisplayStyle style :
       {terminal::DisplayStyle::monochrome, terminal::DisplayStyle::ansi16,
        terminal::DisplayStyle::ansi256, terminal::DisplayStyle::truecolor}) {
    for (const Screen* shown : {&screen, &colour}) {
      const std::string bytes = terminal::encode_screen(*shown, capabilities(style));
      EXPECT_LE(bytes.size(), terminal::ScreenBytes::CAPACITY);
      // The upper limit alone would also pass if the output had been cut short. At least 80 * 25 *
      // 3 = 6000 bytes are needed for the glyphs, and the escapes come on top.
      EXPECT_GT(bytes.size(), 80u * 25u * 3u) << "every cell holds its glyph";
    }
  }
}

TEST(ColouredText, ColourChangesAreTheOnlyEscapesAndTheRowsAreLines) {
  const Screen screen = sample_screen();
  terminal::TerminalCapabilities text = capabilities(terminal::DisplayStyle::ansi256);
  text.cursor_control = false;
  const std::string bytes = terminal::encode_screen(screen, text);
  int escapes = 0;
  for (std::size_t at = bytes.find('\x1b'); at != std::string::npos;
       at = bytes.find('\x1b', at + 1)) {
    ++escapes;
    const std::size_t end = bytes.find_first_not_of("0123456789;", at + 2);
    // Anything else, such as a cursor move, an erase or an escape cut off at the end, stops the
    // test and shows the bytes where it begins.
    ASSERT_TRUE(bytes.compare(at, 2, "\x1b[") == 0 && end < bytes.size() && bytes[end] == 'm')
        << "not a colour change: " << ::testing::PrintToString(bytes.substr(at, 8));
  }
  EXPECT_GT(escapes, 0);
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  // Every row ends in a line feed, the last one included, so whatever is written next starts on a
  // line of its own.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 25);

  std::string lines;  // as a terminal's line discipline or a pager shows a line end
  // To the grid a bare line feed only moves down and keeps the column, so each one gets the
  // carriage return that a terminal driver would add.
  for (const char byte : bytes) lines += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
  // The extra row takes the cursor after the 25th line feed; with 25 rows the first line would
  // scroll off before the comparison.
  TerminalGrid grid(26, 80);
  grid.feed(lines);
  EXPECT_TRUE(shows_screen(grid, screen, 25, terminal::DisplayStyle::ansi256));
  grid.feed("p");
  EXPECT_TRUE(testing::is_default_colour(grid.cell(26, 1).background)) << "colours were left set";
}

// Blanks at the end of a row are dropped and the text stops after the last row with a visible
// glyph. The empty row 3 stays as a line because row 4 follows, while row 6, which holds only
// spaces, leaves nothing. Attributes such as 0x1E and 0x70 have no effect.
TEST(PlainScreen, RowsAsTextWithoutTrailingBlanksOrEscapes) {
  Screen screen;
  put_text(screen, 1, 1, "\xC9\xCD\xCD\xBB   ");
  put_text(screen, 2, 3, "Color  7", 0x1E);
  put_text(screen, 4, 1, "\xBA\xB0\x82\xE0", 0x70);
  put_text(screen, 6, 1, "   ");
  // Glyph 0 in column 80 counts as a blank, so it must not stretch row 4 to its full width.
  screen.cells[3][79] = Cell{0, 0x07};

  const std::string utf8 =
      terminal::encode_screen(screen, capabilities(terminal::DisplayStyle::plain));
  EXPECT_EQ(utf8,
            "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x90\xE2\x95\x97\n"
            "  Color  7\n"
            "\n"
            "\xE2\x95\x91\xE2\x96\x91\xC3\xA9\xCE\xB1\n");
  // Without UTF-8 each glyph becomes one similar ASCII character: frame corners turn into +, the
  // shade into # and the accented e into a plain one.
  const std::string ascii =
      terminal::encode_screen(screen, capabilities(terminal::DisplayStyle::plain, 25, 80, false));
  EXPECT_EQ(ascii, "+==+\n  Color  7\n\n|#ea\n");
}

// There is no last visible row here, so not even a line end is written.
TEST(PlainScreen, EmptyScreenIsNoText) {
  EXPECT_EQ(terminal::encode_screen(Screen{}, capabilities(terminal::DisplayStyle::plain)), "");
}

}  // namespace
}  // namespace orv::terminal
