#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "windows/host/rules.h"

namespace orv::windows_host {
namespace {

constexpr std::uint64_t MB = 1024 * 1024;

TEST(WindowsDiskSpace, FourCountsThatFitAreDosCountsAsTheyAre) {
  const struct {
    const char* name;
    DiskFreeCounts counts;
  } cases[] = {
      {"a FAT16 drive", {64, 512, 12000, 65000}},
      {"4 KB sectors", {1, 4096, 10, 65535}},
      {"128 sectors a cluster", {128, 512, 0, 1}},
      {"an empty drive", {8, 512, 0, 0}},
  };
  for (const auto& c : cases) {
    const DiskFreeCounts& counts = c.counts;
    const DiskFreeAnswer as_counted{static_cast<std::uint16_t>(counts.bytes_per_sector),
                                    static_cast<std::uint16_t>(counts.sectors_per_cluster),
                                    static_cast<std::uint16_t>(counts.free_clusters),
                                    static_cast<std::uint16_t>(counts.total_clusters)};
    EXPECT_EQ(dos_disk_space(counts), as_counted) << c.name;
  }
}

TEST(WindowsDiskSpace, LargeDrivesAreCountedAsDosCountsThem) {
  const struct {
    const char* name;
    DiskFreeCounts counts;
    DiskFreeAnswer answer;
  } cases[] = {
      // 256 GB of 4 KB clusters, 77 GB free: the DOS ceiling of 2 GB, all of it free.
      {"an NTFS drive", {8, 512, 20384942, 66053021}, {512, 64, 65535, 65535}},
      // 200 clusters of one 70000-byte sector: the clusters would fit, the sector size not.
      {"sectors larger than a word", {1, 70000, 100, 200}, {512, 1, 13671, 27343}},
      // 64 MB in 512-byte clusters is 131072 clusters; 4 sectors a cluster keep it in 65535.
      {"clusters beyond a word", {1, 512, 65536, 131072}, {512, 4, 16384, 32768}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos_disk_space(c.counts), c.answer) << c.name;
  }
}

TEST(WindowsDosVersion, IsTheWindowsVersion) {
  const struct {
    std::optional<WindowsVersion> windows;
    int major;
    int minor;
  } cases[] = {
      {WindowsVersion{10, 0}, 10, 0},   {WindowsVersion{6, 1}, 6, 1},
      {WindowsVersion{6, 3}, 6, 3},     {WindowsVersion{5, 100}, 5, 99},
      {WindowsVersion{300, 2}, 255, 2}, {std::nullopt, 0, 0},
  };
  for (const auto& c : cases) {
    const DosVersion version = dos_version_of(c.windows);
    EXPECT_EQ(version.major, c.major);
    EXPECT_EQ(version.minor, c.minor);
  }
}

// The counts go to the shared equipment rule (tests/front/host/bios_answers_test.cpp), any game
// controller as the game port; the fixed disks are capped here.
// The device names as Wine lists them (its keyboard and mouse, and the rest of its list),
// with what Windows adds: a game pad, a keyboard in capitals, a HID device that is neither.
TEST(WindowsGameControllers, AreLookedForBesideHidDevicesOtherThanKeyboardsAndMice) {
  const std::wstring_view hid = L"#{4d1e55b2-f16f-11cf-88cb-001111000030}";
  const std::wstring mouse = L"hid#vid_845e&pid_0001#0&0000&0&0";
  const std::wstring keyboard = L"hid#vid_845e&pid_0002#0&0000&0&0";
  const std::wstring pad = L"HID#VID_045E&PID_028E&IG_00#8&2a1f0f3&0&0000";
  const std::wstring wine[] = {mouse + std::wstring(hid),
                               mouse + L"#{378de44c-56ef-11d1-bc8c-00a0c91405dd}",
                               keyboard + L"#{884b96c3-56ef-11d1-bc8c-00a0c91405dd}",
                               keyboard + std::wstring(hid),
                               L"COM1",
                               L"PhysicalDrive0",
                               L"C:"};
  const struct {
    const char* name;
    std::vector<std::wstring> added;
    bool looked_for;
  } cases[] = {
      {"Wine's keyboard and mouse", {}, false},
      {"a game pad", {pad + std::wstring(hid)}, true},
      {"a keyboard named in capitals",
       {L"HID#VID_046D&PID_C31C#7&1&0&0000#{884B96C3-56EF-11D1-BC8C-00A0C91405DD}",
        L"HID#VID_046D&PID_C31C#7&1&0&0000#{4D1E55B2-F16F-11CF-88CB-001111000030}"},
       false},
      {"a consumer control of a keyboard",
       {L"HID#VID_046D&PID_C31C&Col02#7&2&0&0001" + std::wstring(hid)},
       true},
      {"a keyboard's interface alone", {pad + L"#{884b96c3-56ef-11d1-bc8c-00a0c91405dd}"}, false},
      {"a name that only ends as a HID interface",
       {L"USB#VID_045E&PID_028E#1" + std::wstring(hid)},
       false},
  };
  for (const auto& c : cases) {
    std::vector<std::wstring_view> names(std::begin(wine), std::end(wine));
    names.insert(names.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(has_hid_device_but_keyboards_and_mice(names), c.looked_for) << c.name;
  }
}

TEST(WindowsMachine, DeviceCountsReachTheEquipmentBytes) {
  for (const int controllers : {0, 3}) {
    HostReadings readings;
    readings.diskette_drives = 2;
    readings.serial_ports = 2;
    readings.printer_ports = 1;
    readings.game_controllers = controllers;
    readings.fixed_disks = 300;
    const Machine machine = machine_of(readings);
    EXPECT_EQ(machine.equipment_low, 0x41);
    EXPECT_EQ(machine.equipment_high, controllers > 0 ? 0x54 : 0x44)
        << controllers << " controllers";
    EXPECT_EQ(machine.hard_disk_count, 255);
  }
}

TEST(WindowsMachine, ReadingsArePresentedInTheirPcEncoding) {
  HostReadings readings;
  readings.fixed_disks = 2;
  readings.physical_memory = 16 * MB;
  readings.version = WindowsVersion{10, 0};
  readings.current_drive = DiskFreeCounts{4, 512, 15360, 51200};
  readings.date = CalendarDate{2024, 2, 29};
  const Machine machine = machine_of(readings);
  EXPECT_EQ(machine.hard_disk_count, 2);
  EXPECT_EQ(machine.extended_memory_kb, 15360);
  EXPECT_EQ(machine.dos_version, (DosVersion{10, 0}));
  EXPECT_EQ(machine.disk, (DiskFreeAnswer{512, 4, 15360, 51200}));
  EXPECT_EQ(machine.date, (CalendarDate{2024, 2, 29}));
}

TEST(WindowsMachine, IsAnAtWithAVgaWhateverWindowsSays) {
  for (const bool answered : {false, true}) {
    HostReadings readings;
    if (answered) {
      readings.physical_memory = 32ull * 1024 * MB;
      readings.version = WindowsVersion{10, 0};
    }
    const Machine machine = machine_of(readings);
    SCOPED_TRACE(answered ? "readings answered" : "nothing answered");
    EXPECT_EQ(machine.model_byte, 0xFC);
    EXPECT_EQ(machine.base_memory_kb, 640);
    EXPECT_EQ(machine.extended_memory_kb, 0xFC00);
    EXPECT_EQ(machine.adapter, ADAPTER_VGA);
    EXPECT_EQ(machine.ega_info, 0x60);
    EXPECT_EQ(machine.start_mode, 3);
    EXPECT_EQ(machine.cpu, CPU_80386);
    EXPECT_TRUE(machine.protected_mode);
  }
  const Machine unanswered = machine_of(HostReadings{});
  EXPECT_EQ(unanswered.disk.sectors_per_cluster, 0xFFFF);  // as DOS answers for no drive
  EXPECT_EQ(unanswered.date, (CalendarDate{1980, 1, 1}));
}

}  // namespace
}  // namespace orv::windows_host
