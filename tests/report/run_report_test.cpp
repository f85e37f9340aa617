#include "report/run_report.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/simulated/simulated_pc.h"
#include "program_facts.h"
#include "report/header.h"
#include "support/bar_label.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using simulated::screen;
using testing::row_text;

constexpr std::uint8_t NORMAL = 0x07;
constexpr std::uint8_t YELLOW = 0x0E;

// A monochrome XT: 8088, two diskettes, a hard disk, a printer and a serial port, an MDA in
// mode 7, DOS 3.10, no extended memory.
Machine monochrome_xt() {
  Machine machine = default_machine();
  machine.model_byte = 0xFE;
  machine.equipment_low = 0x71;   // two diskette drives, 80 x 25 monochrome display
  machine.equipment_high = 0x42;  // one printer port, one serial port
  machine.hard_disk_count = 1;
  machine.adapter = ADAPTER_MDA;
  machine.start_mode = 7;
  machine.dos_version = {3, 10};
  machine.cpu = CPU_8088;
  machine.disk = {.bytes_per_sector = 512,
                  .sectors_per_cluster = 8,
                  .free_clusters = 1200,
                  .total_clusters = 2587};
  machine.date = {1987, 4, 14};
  return machine;
}

// A 386 clone running in protected mode: VGA, two diskettes, two hard disks, a game port,
// DOS 5.00, 7 MB of extended memory; its clock on a leap day.
Machine protected_386() {
  Machine machine = default_machine();
  machine.equipment_low = 0x41;   // two diskette drives, EGA-class display
  machine.equipment_high = 0x52;  // one printer port, one serial port, a game port
  machine.hard_disk_count = 2;
  machine.ega_info = 0x60;
  machine.adapter = ADAPTER_VGA;
  machine.dos_version = {5, 0};
  machine.extended_memory_kb = 7168;
  machine.cpu = CPU_80386;
  machine.protected_mode = true;
  machine.disk = {.bytes_per_sector = 512,
                  .sectors_per_cluster = 4,
                  .free_clusters = 20000,
                  .total_clusters = 40000};
  machine.date = {1992, 2, 29};
  return machine;
}

void expect_attributes(int row, int first, int last, std::uint8_t attribute) {
  for (int column = first; column <= last; ++column) {
    EXPECT_EQ(screen().at(row, column).attribute, attribute) << row << "," << column;
  }
}

void expect_blank(int row, int first, int last) {
  EXPECT_EQ(row_text(screen(), row, first, last), std::string(last - first + 1, ' ')) << row;
  expect_attributes(row, first, last, NORMAL);
}

// Where each panel line begins, for rows 8 to 21.
int panel_column(int row) {
  if (row == 8 || row >= 16) return 42;
  return row == 15 ? 38 : 41;
}

// Every place of the finished screen whose content does not depend on the machine (the
// panel and date texts are left to the goldens; their columns and colours are checked).
void expect_report_layout(std::uint8_t (*bar_attribute)(int n)) {
  const std::string rule(77, '\xCD');
  EXPECT_EQ(row_text(screen(), 1, 1, 79), "\xC9" + rule + "\xBB");
  EXPECT_EQ(row_text(screen(), 4, 1, 79), "\xC8" + rule + "\xBC");
  for (int row : {2, 3}) {
    EXPECT_EQ(screen().at(row, 1).glyph, 0xBA);
    EXPECT_EQ(screen().at(row, 79).glyph, 0xBA);
  }
  // The title carries the project's version, the one --version prints.
  EXPECT_EQ(row_text(screen(), 2, 31, 48), std::string("Orvandelmuir v ") + PROGRAM_VERSION);
  EXPECT_EQ(row_text(screen(), 3, 22, 57), CREDIT_TEXT);
  expect_attributes(1, 1, 79, NORMAL);
  expect_attributes(4, 1, 79, NORMAL);
  for (int row = 1; row <= 4; ++row) {
    expect_attributes(row, 1, 1, NORMAL);
    expect_attributes(row, 79, 79, NORMAL);
    expect_blank(row, 80, 80);
  }
  expect_blank(2, 2, 30);
  expect_blank(2, 49, 78);
  expect_blank(3, 2, 21);
  expect_blank(3, 58, 78);
  expect_attributes(2, 31, 48, YELLOW);
  expect_attributes(3, 22, 57, YELLOW);

  expect_blank(5, 1, 80);
  EXPECT_EQ(row_text(screen(), 6, 5, 22), "Color Bar Display:");
  EXPECT_EQ(row_text(screen(), 6, 40, 62), "Computer configuration:");
  expect_attributes(6, 1, 80, NORMAL);
  expect_blank(6, 1, 4);
  expect_blank(6, 23, 39);
  expect_blank(6, 63, 80);
  expect_blank(7, 1, 80);

  for (int n = 0; n <= 15; ++n) {
    const int row = 8 + n;
    expect_blank(row, 1, 4);
    EXPECT_EQ(row_text(screen(), row, 5, 14), testing::bar_label(n));
    expect_attributes(row, 5, 14, NORMAL);
    EXPECT_EQ(row_text(screen(), row, 15, 33), std::string(19, ' '));
    expect_attributes(row, 15, 33, bar_attribute(n));
  }
  for (int row = 8; row <= 21; ++row) {
    expect_blank(row, 34, panel_column(row) - 1);
    expect_attributes(row, panel_column(row), 80, NORMAL);
  }
  expect_blank(22, 34, 80);
  expect_blank(23, 34, 39);
  EXPECT_EQ(row_text(screen(), 23, 40, 48), "Today is ");
  expect_attributes(23, 40, 80, NORMAL);
  expect_blank(24, 1, 80);
  expect_blank(25, 1, 80);

  EXPECT_EQ(screen().cursor_row, 23);
  EXPECT_EQ(screen().cursor_column, 1);
}

std::uint8_t colour_bar(int n) {
  return static_cast<std::uint8_t>((n % 8) << 4);
}

struct ReportCase {
  const char* golden;
  Machine (*machine)();
};

TEST(ReportScreen, DescribedMachinesMatchTheLayoutAndTheirGoldens) {
  const ReportCase cases[] = {
      {"screen_worked_example", &testing::worked_example_machine},
      {"screen_monochrome_xt", &monochrome_xt},
      {"screen_protected_386", &protected_386},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.golden);
    const Machine machine = c.machine();
    testing::install_test_machine(machine);
    run_report();
    expect_report_layout(&colour_bar);
    EXPECT_TRUE(testing::matches_golden(screen(), c.golden));
    EXPECT_EQ(simulated::clock_date().year, machine.date.year);
    EXPECT_EQ(simulated::clock_date().month, machine.date.month);
    EXPECT_EQ(simulated::clock_date().day, machine.date.day);
    EXPECT_EQ(screen().cursor_shape,
              machine.adapter == ADAPTER_MDA ? PC_MONOCHROME_CURSOR_SHAPE : PC_COLOUR_CURSOR_SHAPE);
  }
}

TEST(ReportScreen, MonochromeEgaLeavesOnlyTheLightGreyBars) {
  Machine machine = testing::worked_example_machine();
  machine.equipment_low = 0x31;  // monochrome display
  machine.start_mode = 7;
  testing::install_test_machine(machine);
  run_report();
  expect_report_layout([](int n) -> std::uint8_t { return n % 8 == 7 ? 0x70 : 0x00; });
  EXPECT_TRUE(testing::matches_golden(screen(), "screen_monochrome_ega"));
}

}  // namespace
}  // namespace orv
