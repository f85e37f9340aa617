#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "linux/host/devices.h"
#include "linux/host/rules.h"

namespace orv::linux_host {
namespace {

constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t MB = 1024 * KB;
constexpr std::uint64_t GB = 1024 * MB;

TEST(HostDosVersion, FromKernelRelease) {
  const struct {
    std::string_view release;
    int major;
    int minor;
  } cases[] = {
      {"6.12.0-rc1", 6, 12}, {"4.19.0-27-amd64", 4, 19},
      {"6.1.0", 6, 1},       {"6.1", 6, 1},
      {"3.100.2", 3, 99},    {"2.6.32-754.el6", 2, 6},
      {"5", 5, 0},           {"6.", 6, 0},
      {"6.x", 6, 0},         {"", 0, 0},
      {"linux", 0, 0},       {"300.5", 255, 5},
  };
  for (const auto& c : cases) {
    const DosVersion version = dos_version_of(c.release);
    EXPECT_EQ(version.major, c.major) << c.release;
    EXPECT_EQ(version.minor, c.minor) << c.release;
  }
}

TEST(HostBlockDevices, OnlyWholePhysicalDisksCount) {
  const struct {
    std::string_view name;
    std::string_view target;
    bool disk;
  } cases[] = {
      {"nvme0n1", "../devices/pci0000:00/0000:00:1d.0/0000:3c:00.0/nvme/nvme0/nvme0n1", true},
      {"sda", "../devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda", true},
      {"vda", "../devices/pci0000:00/0000:00:04.0/virtio1/block/vda", true},
      {"mmcblk0", "../devices/platform/mmc0/mmc_host/mmc0/mmc0:0001/block/mmcblk0", true},
      {"mmcblk0boot0",
       "../devices/platform/mmc0/mmc_host/mmc0/mmc0:0001/block/mmcblk0/mmcblk0boot0", false},
      {"md0", "../devices/virtual/block/md0", false},
      {"dm-0", "../devices/virtual/block/dm-0", false},
      {"loop0", "../devices/virtual/block/loop0", false},
      {"zram0", "../devices/virtual/block/zram0", false},
      {"nbd0", "../devices/virtual/block/nbd0", false},
      {"ram0", "../devices/virtual/block/ram0", false},
      {"sr0", "../devices/pci0000:00/0000:00:17.0/ata3/host2/target2:0:0/2:0:0:0/block/sr0", false},
      {"fd0", "../devices/platform/floppy.0/block/fd0", false},
      // Where the link cannot be read, the name tells the virtual devices apart.
      {"sdb", "", true},
      {"loop3", "", false},
      {"dm-2", "", false},
      {"md127", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_hard_disk(c.name, c.target), c.disk) << c.name;
  }
}

// The host's display is a VGA in colour text mode 3: a colour display in the equipment bits,
// the EGA information byte a VGA keeps.
TEST(HostMachine, DisplayIsAVgaInColourTextMode) {
  const Machine machine = machine_of(HostReadings{});
  EXPECT_EQ(machine.equipment_low & 0x30, 0x00);
  EXPECT_EQ(machine.ega_info, 0x60);
  EXPECT_EQ(machine.adapter, ADAPTER_VGA);
  EXPECT_EQ(machine.start_mode, 3);
}

// The counts go to the shared equipment rule (tests/front/host/bios_answers_test.cpp), the joystick
// as the game port; the hard disks are capped here.
TEST(HostMachine, DeviceCountsReachTheEquipmentBytes) {
  HostReadings readings;
  readings.floppy_drives = 2;
  readings.serial_ports = 2;
  readings.printer_ports = 1;
  readings.joystick = true;
  readings.hard_disks = 300;
  const Machine machine = machine_of(readings);
  EXPECT_EQ(machine.equipment_low, 0x41);
  EXPECT_EQ(machine.equipment_high, 0x54);
  EXPECT_EQ(machine.hard_disk_count, 255);
}

TEST(HostMachine, MissingReadingsFallBackToAModernPc) {
  const Machine machine = machine_of(HostReadings{});
  EXPECT_EQ(machine.model_byte, 0xFC);
  EXPECT_EQ(machine.base_memory_kb, 640);
  EXPECT_EQ(machine.extended_memory_kb, 0xFC00);
  EXPECT_EQ(machine.disk.sectors_per_cluster, 0xFFFF);  // as DOS answers for no drive
  EXPECT_EQ(machine.dos_version.major, 0);
  EXPECT_EQ(machine.date.year, 1980);
  EXPECT_EQ(machine.date.month, 1);
  EXPECT_EQ(machine.date.day, 1);
}

TEST(HostMachine, ReadingsArePresentedInTheirPcEncoding) {
  HostReadings readings;
  readings.rom_model_byte = 0xFE;
  readings.low_memory_end = 0x9FC00;
  readings.memory_below_4g = 16 * MB;
  readings.current_directory = host::DriveSize{100 * MB, 30 * MB};
  readings.date = CalendarDate{2024, 2, 29};
  const Machine machine = machine_of(readings);
  EXPECT_EQ(machine.model_byte, 0xFE);
  EXPECT_EQ(machine.base_memory_kb, 639);
  EXPECT_EQ(machine.extended_memory_kb, 15360);
  EXPECT_EQ(machine.disk.total_clusters, 51200);
  EXPECT_EQ(machine.date.year, 2024);
  EXPECT_EQ(machine.date.month, 2);
  EXPECT_EQ(machine.date.day, 29);
  // Whatever the host, a user-space process runs protected on a 386 or later.
  EXPECT_EQ(machine.cpu, CPU_80386);
  EXPECT_TRUE(machine.protected_mode);
}

TEST(HostMachine, ConventionalMemoryStopsAtTheVideoArea) {
  HostReadings readings;
  readings.low_memory_end = 2 * GB;
  EXPECT_EQ(machine_of(readings).base_memory_kb, 640);
}

}  // namespace
}  // namespace orv::linux_host
