/*
 * Checks the configuration panel on simulated machines, from the single text choices up to the
 * whole painted panel. The first tests call the functions that turn a code into a text directly.
 * The panel tests install a machine, let PanelRun set up the console and write the panel, and read
 * the result back from the simulated screen. The installed machine and its screen are shared by
 * the whole program, so a machine must be complete and installed before a PanelRun is built.
 */
#include "report/configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/simulated/simulated_pc.h"
#include "report/run_report.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using simulated::screen;
using testing::row_text;

// The console as the report's set-up leaves it, with the panel written on it alone.
struct PanelRun {
  Console console;
  // Construction does all the work, in a fixed order: the set-up may switch the video mode, and
  // the panel reports and is written in the mode it leaves. The console stays open afterwards so
  // that a test can read the cursor or close it.
  PanelRun() {
    console_open(&console);
    set_up_console(&console);
    const DisplayTexts texts = choose_display_texts();
    show_configuration(&console, &texts);
  }
};

// The text of a panel row from column 42 up to its last non-blank character.
std::string panel_line(int row) {
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an empty
  // string and not an error.
  std::string line = row_text(screen(), row, 42, 80);
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// Only 252 to 255 have a text of their own. 251, just below them, and 0 both check the fallback.
TEST(DecodeTables, ModelTexts) {
  const struct {
    int model;
    std::string_view text;
  } cases[] = {{252, "an AT."},        {253, "a PC-Jr."},      {254, "a PC-XT."},
               {255, "a PC."},         {251, "a compatable."}, {0, "a compatable."},
               {248, "a compatable."}, {250, "a compatable."}};
  for (const auto& c : cases) {
    EXPECT_EQ(text_view(model_text(single_from_integer(c.model))), c.text) << c.model;
  }
}

// Modes 2, 3 and 7 are named. The neighbours 1 and 4 show that the lookup matches exact modes and
// not a range.
TEST(DecodeTables, VideoModeTexts) {
  const struct {
    int mode;
    std::string_view text;
  } cases[] = {{2, "80 col text, no color."},
               {3, "80 col text, 16 color."},
               {7, "monochrome."},
               {0, "Unknown"},
               {1, "Unknown"},
               {4, "Unknown"},
               {255, "Unknown"}};
  for (const auto& c : cases) {
    EXPECT_EQ(text_view(video_mode_text(single_from_integer(c.mode))), c.text) << c.mode;
  }
}

// The named codes run from 0 to 3, and -1 and 4 test both ends of that range. The code is passed
// as a plain integer here, unlike the model and the mode, which go in as singles.
TEST(DecodeTables, ProcessorTexts) {
  const struct {
    int code;
    std::string_view text;
  } cases[] = {{0, "8086 or 8088"}, {1, "80186 or 80188"}, {2, "80286"},
               {3, "80386"},        {-2, "unknown type"},  {-3, "unknown type"},
               {4, "unknown type"}, {-1, "unknown type"}};
  for (const auto& c : cases) {
    EXPECT_EQ(text_view(cpu_text(c.code)), c.text) << c.code;
  }
}

// The display is monochrome only when both bits of 0x30 are set: 0x31 and 0xFF qualify, while 0x10
// and 0x20 with one bit each give the graphics text. The suffix depends on the EGA byte alone, and
// any nonzero value is enough, as 0x01 shows.
TEST(DisplayTexts, ChosenFromTheEquipmentAndEgaBytes) {
  const struct {
    std::uint8_t equipment_low;
    std::uint8_t ega_info;
    std::string_view display;
    std::string_view suffix;
  } cases[] = {
      {0x30, 0x00, "Monochrome Display", "."},     {0x31, 0x60, "Monochrome Display", " (EGA)."},
      {0x00, 0x60, "Graphics Display", " (EGA)."}, {0x20, 0x00, "Graphics Display", "."},
      {0x10, 0x00, "Graphics Display", "."},       {0xFF, 0x01, "Monochrome Display", " (EGA)."},
  };
  for (const auto& c : cases) {
    Machine machine = default_machine();
    machine.equipment_low = c.equipment_low;
    machine.ega_info = c.ega_info;
    testing::install_test_machine(machine);
    const DisplayTexts texts = choose_display_texts();
    EXPECT_EQ(text_view(texts.display_text), c.display);
    EXPECT_EQ(text_view(texts.adapter_suffix), c.suffix);
  }
}

TEST(ConfigurationPanel, WorkedExampleCellByCell) {
  testing::install_test_machine(testing::worked_example_machine());
  PanelRun run;
  EXPECT_EQ(console_row(&run.console), 23);
  EXPECT_EQ(console_column(&run.console), 1);
  EXPECT_TRUE(testing::matches_golden(screen(), "panel_worked_example"));
}

TEST(ConfigurationPanel, TheReportLeavesThePanelAsItWritesIt) {
  testing::install_test_machine(testing::worked_example_machine());
  { PanelRun run; }
  // A copy, because the full report below writes to the same simulated screen.
  const simulated::Screen panel = screen();
  testing::install_test_machine(testing::worked_example_machine());
  run_report();
  // The area stops short of the report's other parts: the colour bars end in column 33 and the
  // date line stands in row 23.
  for (int row = 6; row <= 22; ++row) {
    for (int column = 34; column <= 80; ++column) {
      EXPECT_EQ(screen().at(row, column), panel.at(row, column)) << row << "," << column;
    }
  }
}

TEST(ConfigurationPanel, LinesForValuesAtTheEdges) {
  Machine machine = testing::worked_example_machine();
  // Bits 6 and 7 are set as well and would count four drives, but with bit 0 clear the panel must
  // show 0.
  machine.equipment_low = 0xF0;  // no diskette bit, monochrome bits
  machine.ega_info = 0;
  machine.extended_memory_kb = 1;
  machine.cpu = CPU_80386;
  // In protected mode the processor line reads as unknown, although the same processor has a text
  // of its own under code 3.
  machine.protected_mode = true;
  // Free space is 512 * 4 * 40000 = 81,920,000, whose ten characters just fit the number field.
  // The total, 512 * 4 * 65535 = 134,215,680, needs eleven, so it is printed in full behind a
  // percent sign.
  machine.disk = DiskFreeAnswer{.bytes_per_sector = 512,
                                .sectors_per_cluster = 4,
                                .free_clusters = 40000,
                                .total_clusters = 65535};
  testing::install_test_machine(machine);
  PanelRun run;
  EXPECT_EQ(row_text(screen(), 10, 41, 62), " 0  Diskette drive(s).");
  EXPECT_EQ(row_text(screen(), 15, 38, 74), "    Monitor is a Monochrome Display. ");
  // The count is right-aligned in five places, which is why four extra blanks stand before the 1.
  EXPECT_EQ(panel_line(18), "Extended Memory is     1K");
  EXPECT_EQ(panel_line(19), "CPU is an unknown type.");
  EXPECT_EQ(panel_line(20), "81,920,000 Total bytes free");
  EXPECT_EQ(panel_line(21), "%134,215,680 Total disk space");
}

TEST(ConfigurationPanel, TotalThatOverflowsTheTemplate) {
  Machine machine = testing::worked_example_machine();
  // Both products are 4096 * 65535 = 268,431,360, so the free line has to show the percent sign
  // too, not just the total line.
  machine.disk = DiskFreeAnswer{.bytes_per_sector = 4096,
                                .sectors_per_cluster = 1,
                                .free_clusters = 65535,
                                .total_clusters = 65535};
  testing::install_test_machine(machine);
  PanelRun run;
  EXPECT_EQ(panel_line(20), "%268,431,360 Total bytes free");
  EXPECT_EQ(panel_line(21), "%268,431,360 Total disk space");
}

// The text is 38 characters long and starts in column 42, so it ends in column 79 and the blank
// after it takes column 80. A longer text would run past the row.
TEST(ConfigurationPanel, LongestMonitorLineEndsInColumn79) {
  Machine machine = testing::worked_example_machine();
  machine.equipment_low = 0x31;
  machine.adapter = ADAPTER_EGA;
  machine.start_mode = 7;
  testing::install_test_machine(machine);
  PanelRun run;
  EXPECT_EQ(row_text(screen(), 15, 38, 80), "    Monitor is a Monochrome Display (EGA). ");
  EXPECT_EQ(panel_line(16), "Video Mode is monochrome.");
}

// Counts from 32768 up would turn negative if they passed through a signed 16-bit integer, 65535
// becoming -1. All five digits also fill the field, leaving one blank after "is".
TEST(ConfigurationPanel, ExtendedMemoryShowsEverySixteenBitCount) {
  const struct {
    std::uint16_t kilobytes;
    std::string_view line;
  } cases[] = {{32767, "Extended Memory is 32767K"},
               {32768, "Extended Memory is 32768K"},
               {64512, "Extended Memory is 64512K"},
               {65535, "Extended Memory is 65535K"}};
  for (const auto& c : cases) {
    Machine machine = testing::worked_example_machine();
    machine.extended_memory_kb = c.kilobytes;
    testing::install_test_machine(machine);
    PanelRun run;
    EXPECT_EQ(panel_line(18), c.line);
  }
}

TEST(ConfigurationPanel, NoExtendedMemoryOffTheAtOrWhenTheBiosHasNone) {
  const struct {
    std::uint8_t model;
    std::string_view model_line;
  } cases[] = {{0xFC, "Computer is an AT."},
               {0xFB, "Computer is a compatable."},
               {0xF8, "Computer is a compatable."},
               {0xFF, "Computer is a PC."}};
  for (const auto& c : cases) {
    Machine machine = testing::worked_example_machine();
    machine.model_byte = c.model;
    // The AT gets no memory and the other models get 3072K, so each case has a single reason for
    // the line: a zero count on the AT, the model byte elsewhere.
    machine.extended_memory_kb = c.model == 0xFC ? 0 : 3072;
    testing::install_test_machine(machine);
    PanelRun run;
    EXPECT_EQ(panel_line(8), c.model_line);
    EXPECT_EQ(panel_line(18), "Extended Memory is Not Applicable") << int{c.model};
  }
}

// The video mode line shows the mode the set-up left; the end gives back the start mode,
// which blanks the report, only where the set-up had to switch.
TEST(ConfigurationPanel, ModeSwitchingByStartMode) {
  // Start mode 2 already has 80 columns but is switched like the 40-column modes 0 and 1. Modes 3
  // and 7 are kept, so closing the console must not set a mode there.
  const struct {
    Adapter adapter;
    std::uint8_t equipment_low;
    std::uint8_t start_mode;
    std::string_view video_line;
    bool switched;
  } cases[] = {
      {ADAPTER_CGA, 0x21, 2, "Video Mode is 80 col text, 16 color.", true},
      {ADAPTER_CGA, 0x21, 0, "Video Mode is 80 col text, 16 color.", true},
      {ADAPTER_CGA, 0x21, 1, "Video Mode is 80 col text, 16 color.", true},
      {ADAPTER_EGA, 0x01, 3, "Video Mode is 80 col text, 16 color.", false},
      {ADAPTER_MDA, 0x31, 7, "Video Mode is monochrome.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("start mode " + std::to_string(c.start_mode));
    Machine machine = testing::worked_example_machine();
    machine.adapter = c.adapter;
    machine.equipment_low = c.equipment_low;
    machine.start_mode = c.start_mode;
    testing::install_test_machine(machine);
    PanelRun run;
    EXPECT_EQ(panel_line(16), c.video_line);
    console_close(&run.console);
    EXPECT_EQ(screen().mode, c.start_mode);
    EXPECT_EQ(simulated::service_log().mode_sets > 0, c.switched);
    // Row 8 carries the computer line of the panel, so it is blank only if the mode change cleared
    // the screen.
    const bool blank = row_text(screen(), 8, 1, 80) == std::string(80, ' ');
    EXPECT_EQ(blank, c.switched);
  }
}

}  // namespace
}  // namespace orv
