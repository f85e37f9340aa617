#include "report/report_facts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/simulated/simulated_pc.h"
#include "report/run_report.h"
#include "support/screen_golden.h"
#include "support/test_machine.h"

namespace orv {
namespace {

using testing::row_text;

// What a case expects of the facts that are not the same on every row of the table.
struct Expected {
  const char* machine;
  unsigned memory_kb;
  int diskette_drives;
  int serial_ports;
  bool monochrome;
  bool ega;
  unsigned video_mode;
  const char* video_mode_text;
  const char* dos_version;
  unsigned extended_memory_kb;
  int cpu_class;
  const char* cpu;
  const char* weekday_name;
};

struct Case {
  const char* name;
  Machine machine;
  Expected expected;
};

Machine with(Machine machine, void (*change)(Machine&)) {
  change(machine);
  return machine;
}

std::vector<Case> cases() {
  const Machine example = testing::worked_example_machine();
  return {
      {"the worked example",
       example,
       {"an AT.", 640, 1, 2, false, true, 3, "80 col text, 16 color.", " 3.30", 3072, 2, "80286",
        "Wednesday"}},
      {"a monochrome XT",
       with(example,
            [](Machine& m) {
              m.model_byte = 0xFE;
              m.equipment_low = 0x71;
              m.equipment_high = 0x42;
              m.ega_info = 0;
              m.adapter = ADAPTER_MDA;
              m.start_mode = 7;
              m.monitor = MONITOR_GREEN;
              m.cpu = CPU_8088;
              m.dos_version = {2, 11};
              m.date = {1984, 2, 29};
            }),
       {"a PC-XT.", 640, 2, 1, true, false, 7, "monochrome.", " 2.11", 0, 0, "8086 or 8088",
        "Wednesday"}},
      // The report's set-up takes a CGA from 40-column black and white text to 80-column
      // colour text.
      {"a CGA started in mode 0",
       with(example,
            [](Machine& m) {
              m.model_byte = 0xFF;
              m.equipment_low = 0x21;
              m.ega_info = 0;
              m.adapter = ADAPTER_CGA;
              m.start_mode = 0;
              m.base_memory_kb = 256;
              m.cpu = CPU_80186;
              m.date = {1999, 12, 31};
            }),
       {"a PC.", 256, 1, 2, false, false, 3, "80 col text, 16 color.", " 3.30", 0, 1,
        "80186 or 80188", "Friday"}},
      // Beyond the AT's model byte no BIOS is asked for extended memory; a 386 with
      // protection enabled has a negative class code, which names no processor.
      {"a protected-mode clone",
       with(example,
            [](Machine& m) {
              m.model_byte = 0xF8;
              m.adapter = ADAPTER_VGA;
              m.cpu = CPU_80386;
              m.protected_mode = true;
              m.dos_version = {6, 22};
              m.base_memory_kb = 65535;
              m.date = {2099, 12, 31};
            }),
       {"a compatable.", 65535, 1, 2, false, true, 3, "80 col text, 16 color.", " 6.22", 0, -3,
        "unknown type", "Thursday"}},
  };
}

// Each fact as the report finds it, and the display given back as the report gives it back.
TEST(ReportFacts, EachFactAsTheReportFindsIt) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    testing::install_test_machine(c.machine);
    ReportFacts facts;
    read_report_facts(&facts);
    const Expected& e = c.expected;
    EXPECT_EQ(text_view(facts.machine), e.machine);
    EXPECT_EQ(facts.memory_kb, e.memory_kb);
    EXPECT_EQ(facts.memory_bytes, single_from_long(1024L * e.memory_kb));
    EXPECT_EQ(facts.diskette_drives, e.diskette_drives);
    EXPECT_EQ(facts.hard_disks, c.machine.hard_disk_count);
    EXPECT_EQ(facts.serial_ports, single_from_integer(e.serial_ports));
    EXPECT_EQ(facts.printer_ports, single_from_integer(1));
    EXPECT_EQ(facts.game_ports, single_from_integer(0));
    EXPECT_EQ(facts.monochrome, e.monochrome);
    EXPECT_EQ(facts.ega, e.ega);
    EXPECT_EQ(text_view(facts.display.display_text),
              e.monochrome ? "Monochrome Display" : "Graphics Display");
    EXPECT_EQ(text_view(facts.display.adapter_suffix), e.ega ? " (EGA)." : ".");
    EXPECT_EQ(facts.video_mode, e.video_mode);
    EXPECT_EQ(text_view(facts.video_mode_text), e.video_mode_text);
    EXPECT_EQ(text_view(facts.dos_version), e.dos_version);
    EXPECT_EQ(facts.extended_memory_kb, e.extended_memory_kb);
    EXPECT_EQ(facts.cpu_class, e.cpu_class);
    EXPECT_EQ(text_view(facts.cpu), e.cpu);
    const DiskFreeAnswer& disk = c.machine.disk;
    const Single cluster = single_from_long(disk.bytes_per_sector * disk.sectors_per_cluster);
    EXPECT_EQ(facts.disk_free_bytes, cluster * single_from_long(disk.free_clusters));
    EXPECT_EQ(facts.disk_total_bytes, cluster * single_from_long(disk.total_clusters));
    EXPECT_EQ(facts.date, c.machine.date);
    EXPECT_EQ(text_view(facts.weekday_name), e.weekday_name);
    EXPECT_EQ(simulated::screen().mode, c.machine.start_mode);
    EXPECT_EQ(simulated::clock_date(), c.machine.date);
  }
}

// The report's own lines say the same words, on the same machine (a line too long for its
// row moves those below it down).
TEST(ReportFacts, TheReportShowsTheSameWords) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    testing::install_test_machine(c.machine);
    ReportFacts facts;
    read_report_facts(&facts);
    testing::install_test_machine(c.machine);
    run_report();
    std::string shown;
    for (int row = 1; row <= simulated::SCREEN_ROWS; ++row) {
      shown += row_text(simulated::report_screen(), row) + "\n";
    }
    const std::string words[] = {
        "Computer is " + std::string(text_view(facts.machine)),
        "Monitor is a " + std::string(text_view(facts.display.display_text)) +
            std::string(text_view(facts.display.adapter_suffix)),
        "Video Mode is " + std::string(text_view(facts.video_mode_text)),
        "DOS Version is " + std::string(text_view(facts.dos_version)),
        facts.extended_memory_kb == 0 ? "Not Applicable"
                                      : std::to_string(facts.extended_memory_kb) + "K",
        "CPU is an " + std::string(text_view(facts.cpu)) + ".",
        "Today is " + std::string(text_view(facts.weekday_name)) + ", ",
    };
    for (const std::string& said : words) {
      EXPECT_NE(shown.find(said), std::string::npos) << said << " in\n" << shown;
    }
  }
}

}  // namespace
}  // namespace orv
