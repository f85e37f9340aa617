#include <gtest/gtest.h>

#include <string>

#include "profile/parser.h"
#include "profile/words.h"
#include "profile/writer.h"

namespace orv::profile {
namespace {

Machine sample_machine() {
  return Machine{
      .model_byte = 0xFC,
      .equipment_low = 0x2D,
      .equipment_high = 0x0A,
      .base_memory_kb = 512,
      .hard_disk_count = 2,
      .ega_info = 0x09,
      .adapter = ADAPTER_EGA_ECD,
      .start_mode = 3,
      .monitor = MONITOR_COLOUR,
      .dos_version = {5, 0},
      .extended_memory_kb = 65535,
      .cpu = CPU_80386,
      .protected_mode = true,
      .disk = {512, 4, 0, 65535},
      .date = {2000, 2, 29},
  };
}

TEST(ProfileWriter, EveryKeyInItsFormAfterTheCommentHeader) {
  EXPECT_EQ(profile_text(sample_machine(), {"first", "second"}),
            "# first\n"
            "# second\n"
            "\n"
            "model_byte = 0xFC\n"
            "equipment_low = 0x2D\n"
            "equipment_high = 0x0A\n"
            "base_memory_kb = 512\n"
            "hard_disk_count = 2\n"
            "ega_info = 0x09\n"
            "adapter = ega-ecd\n"
            "start_mode = 3\n"
            "monitor = colour\n"
            "dos_version = 5.00\n"
            "extended_memory_kb = 65535\n"
            "cpu = 80386\n"
            "protected_mode = yes\n"
            "disk_bytes_per_sector = 512\n"
            "disk_sectors_per_cluster = 4\n"
            "disk_free_clusters = 0\n"
            "disk_total_clusters = 65535\n"
            "date = 2000-02-29\n");
}

// Written and read back, every word and the ends of every range come through unchanged.
TEST(ProfileWriter, TheReaderTakesBackWhatItWrote) {
  std::vector<Machine> machines;
  for (const Adapter adapter : {ADAPTER_MDA, ADAPTER_CGA, ADAPTER_EGA, ADAPTER_VGA, ADAPTER_MCGA}) {
    Machine machine = sample_machine();
    machine.adapter = adapter;
    machine.start_mode = adapter == ADAPTER_MDA ? 7 : 2;
    machine.monitor = default_monitor(adapter);
    machines.push_back(machine);
  }
  for (const ChoiceWord& word : MONITOR_WORDS) {
    Machine machine = sample_machine();
    machine.monitor = static_cast<MonitorKind>(word.choice);
    machines.push_back(machine);
  }
  for (const Cpu cpu : {CPU_8086, CPU_8088, CPU_80186, CPU_80188, CPU_80286, CPU_80486}) {
    Machine machine = sample_machine();
    machine.cpu = cpu;
    machine.protected_mode = false;
    machines.push_back(machine);
  }
  Machine extremes = sample_machine();
  extremes.model_byte = 0;
  extremes.equipment_low = 0xFF;
  extremes.base_memory_kb = 0;
  extremes.hard_disk_count = 255;
  extremes.dos_version = {255, 99};
  extremes.date = {2099, 12, 31};
  machines.push_back(extremes);
  extremes.dos_version = {0, 0};
  extremes.date = {1980, 1, 1};
  machines.push_back(extremes);

  for (const Machine& machine : machines) {
    const std::string text = profile_text(machine, {"round trip"});
    const ProfileResult read = parse_profile(text, CalendarDate{1990, 6, 15});
    ASSERT_TRUE(read) << text << read.fault().line << ": " << read.fault().cause;
    EXPECT_EQ(profile_text(*read, {"round trip"}), text);
  }
}

// A host clock beyond DOS's years cannot be the profile's date; read back without one, the
// machine runs on that same clock.
TEST(ProfileWriter, AClockOutsideDosYearsIsOnlyAComment) {
  Machine machine = sample_machine();
  machine.date = {2150, 3, 1};
  const std::string text = profile_text(machine, {});
  EXPECT_NE(text.find("\n# date = 2150-03-01\n"), std::string::npos) << text;
  const ProfileResult read = parse_profile(text, machine.date);
  ASSERT_TRUE(read) << read.fault().cause;
  EXPECT_EQ(profile_text(*read, {}), text);
}

}  // namespace
}  // namespace orv::profile
