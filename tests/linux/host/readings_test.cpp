#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "linux/host/describe_host.h"
#include "linux/host/devices.h"
#include "linux/host/memory_map.h"
#include "linux/host/readings.h"
#include "support/source_files.h"

namespace orv::linux_host {
namespace {

std::string fixture_root(const char* host) {
  return testing::source_path(std::string("tests/fixtures/hosts/") + host);
}

struct HostCase {
  const char* host;
  std::uint8_t equipment_low;   // diskettes; colour display
  std::uint8_t equipment_high;  // printers, game port, serial ports
  int hard_disks;
  int base_memory_kb;
  int dos_major;
  int dos_minor;
  int extended_memory_kb;
};

// laptop: one NVMe disk beside snap loops and zram, no UART, a USB printer and a gamepad.
// server: two SATA disks under md RAID and device-mapper volumes, an optical drive, a
// diskette, two UARTs and one parallel port (its three ranges of registers).
// vm: a virtio disk, one emulated UART, SeaBIOS's 639 KB, 44 MB managed by the kernel.
// container: no firmware map and no devices.
const HostCase HOSTS[] = {
    {"laptop", 0x00, 0x50, 1, 636, 6, 8, 0xFC00},
    {"server", 0x01, 0x44, 2, 630, 4, 19, 0xFC00},
    {"vm", 0x00, 0x02, 1, 639, 6, 12, 44100},
    {"container", 0x00, 0x00, 0, 640, 5, 15, 0xFC00},
};

TEST(HostFixtures, EachHostGivesItsFacts) {
  for (const HostCase& c : HOSTS) {
    SCOPED_TRACE(c.host);
    const Machine machine = describe_host(fixture_root(c.host).c_str());
    EXPECT_EQ(machine.model_byte, 0xFC);  // no readable ROM in any fixture
    EXPECT_EQ(machine.equipment_low, c.equipment_low);
    EXPECT_EQ(machine.equipment_high, c.equipment_high);
    EXPECT_EQ(machine.hard_disk_count, c.hard_disks);
    EXPECT_EQ(machine.base_memory_kb, c.base_memory_kb);
    EXPECT_EQ(machine.dos_version.major, c.dos_major);
    EXPECT_EQ(machine.dos_version.minor, c.dos_minor);
    EXPECT_EQ(machine.extended_memory_kb, c.extended_memory_kb);
  }
}

TEST(HostFixtures, ProcessFactsComeFromTheRunningProcess) {
  const HostReadings readings = read_host(fixture_root("container").c_str());
  ASSERT_TRUE(readings.current_directory.has_value());
  EXPECT_GT(readings.current_directory->total_bytes, 0u);
  EXPECT_LE(readings.current_directory->free_bytes, readings.current_directory->total_bytes);
  ASSERT_TRUE(readings.date.has_value());
  EXPECT_GE(readings.date->month, 1);
  EXPECT_LE(readings.date->month, 12);
}

TEST(HostFixtures, MissingRootGivesEveryFallback) {
  const Machine machine = describe_host("/nonexistent/orvandelmuir-root");
  EXPECT_EQ(machine.model_byte, 0xFC);
  EXPECT_EQ(machine.equipment_low, 0x00);
  EXPECT_EQ(machine.equipment_high, 0x00);
  EXPECT_EQ(machine.hard_disk_count, 0);
  EXPECT_EQ(machine.base_memory_kb, 640);
  EXPECT_EQ(machine.extended_memory_kb, 0xFC00);
}

// A root whose /dev/mem holds a ROM image, written sparse so only its last bytes take room.
class RomRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("orv-rom-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "dev");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write_mem(off_t offset, const std::string& bytes) {
    const int fd = open((root_ / "dev/mem").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    close(fd);
  }

  std::filesystem::path root_;
};

TEST_F(RomRoot, ModelByteIsReadFromTheRom) {
  write_mem(0xFFFFE, std::string("\xFE\x00", 2));
  EXPECT_EQ(describe_host(root_.c_str()).model_byte, 0xFE);
}

TEST_F(RomRoot, ShortMemoryDeviceFallsBackToTheAtModelByte) {
  write_mem(0, "short");
  EXPECT_EQ(describe_host(root_.c_str()).model_byte, 0xFC);
}

struct MapEntry {
  std::uint64_t start;
  std::uint64_t size;
  std::uint32_t type;
};

// A zero page holding a firmware map, as /sys/kernel/boot_params/data shows it.
std::string zero_page(const std::vector<MapEntry>& entries) {
  std::string page(4096, '\0');
  page[ZeroPage::ENTRY_COUNT_AT] = static_cast<char>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    char* at = page.data() + ZeroPage::ENTRIES_AT + i * ZeroPage::ENTRY_SIZE;
    std::memcpy(at, &entries[i].start, 8);
    std::memcpy(at + 8, &entries[i].size, 8);
    std::memcpy(at + 16, &entries[i].type, 4);
  }
  return page;
}

std::optional<std::uint64_t> end_in(const std::string& page) {
  const LowMemory low =
      low_memory_in_zero_page(reinterpret_cast<const unsigned char*>(page.data()), page.size());
  EXPECT_TRUE(low.map_read);
  return low.end;
}

constexpr std::uint32_t RAM = 1, RESERVED = 2, ACPI = 3;

TEST(ZeroPage, TheRamFromZeroEndsWhereTheKernelsSortedMapEndsIt) {
  struct Case {
    const char* what;
    std::vector<MapEntry> entries;
    std::optional<std::uint64_t> end;
  };
  const Case cases[] = {
      {"SeaBIOS, listed out of order",
       {{0x100000, 0xBFF00000, RAM}, {0x9FC00, 0x400, RESERVED}, {0, 0x9FC00, RAM}},
       0x9FC00},
      {"touching RAM ranges join", {{0x9F000, 0x1000, RAM}, {0, 0x9F000, RAM}}, 0xA0000},
      {"a reserved range inside the RAM ends it",
       {{0, 0xA0000, RAM}, {0x9E000, 0x100, ACPI}},
       0x9E000},
      {"a reserved first page: no RAM starts at 0",
       {{0, 0x1000, RESERVED}, {0x1000, 0x9E000, RAM}},
       std::nullopt},
      {"no range at 0", {{0x1000, 0x9E000, RAM}}, std::nullopt},
      {"an empty reserved range ends nothing", {{0, 0x9FC00, RAM}, {0x9000, 0, RESERVED}}, 0x9FC00},
      {"a range up to the top of the address space", {{0, UINT64_MAX, RAM}}, UINT64_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(end_in(zero_page(c.entries)), c.end);
  }
}

TEST(ZeroPage, APageWithoutAMapIsNotRead) {
  std::string no_entries = zero_page({});
  std::string cut_short = zero_page({{0, 0x9FC00, RAM}, {0x100000, 0x100000, RAM}});
  cut_short.resize(ZeroPage::ENTRIES_AT + ZeroPage::ENTRY_SIZE);
  std::string too_many = zero_page({});
  too_many[ZeroPage::ENTRY_COUNT_AT] = static_cast<char>(ZeroPage::MAX_ENTRIES + 1);
  for (const std::string& page : {no_entries, cut_short, too_many, std::string(16, '\0')}) {
    EXPECT_FALSE(
        low_memory_in_zero_page(reinterpret_cast<const unsigned char*>(page.data()), page.size())
            .map_read);
  }
}

// The vm fixture (SeaBIOS's 639 KB in its firmware map) with a zero page added.
class ZeroPageHost : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("orv-zero-page-" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::copy(
        fixture_root("vm"), root_,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    std::filesystem::create_directories(root_ / "sys/kernel/boot_params");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  int base_memory_kb_with(const std::string& page) {
    std::ofstream(root_ / "sys/kernel/boot_params/data", std::ios::binary) << page;
    return describe_host(root_.c_str()).base_memory_kb;
  }

  std::filesystem::path root_;
};

TEST_F(ZeroPageHost, TheZeroPageIsReadBeforeTheFirmwareMap) {
  EXPECT_EQ(base_memory_kb_with(zero_page({{0, 0x9E000, RAM}})), 632);
  EXPECT_EQ(base_memory_kb_with(zero_page({{0, 0x1000, RESERVED}})), 640);  // the default
  EXPECT_EQ(base_memory_kb_with(zero_page({})), 639);  // no map there: the firmware map's
}

// A root that holds only /proc/ioports.
class IoPortsRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("orv-ioports-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_ / "proc");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  IoPorts ports_in(const std::string& ioports) {
    std::ofstream(root_ / "proc/ioports") << ioports;
    return read_io_ports(root_.c_str());
  }

  std::filesystem::path root_;
};

// Longer than one read: the lines that a read cuts are read whole, and a line too long for
// the buffer counts as nothing.
TEST_F(IoPortsRoot, EveryLineIsReadWholeOrNotAtAll) {
  std::string ioports;
  int serial = 0;
  for (int line = 0; line < 400; ++line) {
    const bool uart = line % 37 == 0;
    serial += uart;
    ioports += "    " + std::to_string(1000 + line) + "-" + std::to_string(1007 + line) + " : " +
               (uart ? "serial" : "pnp 00:0" + std::to_string(line % 10)) + "\n";
  }
  ioports += std::string(5000, ' ') + "0000-0000 : serial\n";
  ioports += "  0278-027a : parport1\n  0678-067a : parport1\n  03bc-03be : parport0";
  ASSERT_GT(ioports.size(), 3 * 4096u);
  const IoPorts ports = ports_in(ioports);
  EXPECT_EQ(ports.serial_ports, serial);
  EXPECT_EQ(ports.parallel_ports, 0b11u);
}

// A file that never ends (on the running system, /dev/zero or /dev/urandom bound over
// /proc/ioports; here a terabyte of zeros, unwritten) is read as far as a reading goes:
// the lines there count, a line past it does not, and the reading ends.
TEST_F(IoPortsRoot, AnEndlessFileIsReadAsFarAsAReadingGoes) {
  ports_in("  03f8-03ff : serial\n");
  const std::string path = (root_ / "proc/ioports").string();
  ASSERT_EQ(truncate(path.c_str(), off_t{1} << 40), 0);
  std::ofstream(path, std::ios::app) << "\n  02f8-02ff : serial\n";
  alarm(120);  // a last guard: an unbounded reading would take hours
  const IoPorts ports = read_io_ports(root_.c_str());
  alarm(0);
  EXPECT_EQ(ports.serial_ports, 1);
}

// A copy of a fixture host in which some files are replaced by FIFOs (that nobody writes)
// or are missing.
class AlteredHost : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = std::filesystem::temp_directory_path() / ("orv-altered-" + std::to_string(getpid()));
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(base_);
    for (const char* copy : {"with-fifos", "without-files"}) {
      std::filesystem::copy(
          fixture_root("vm"), base_ / copy,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    }
  }
  void TearDown() override { std::filesystem::remove_all(base_); }

  std::filesystem::path base_;
};

TEST_F(AlteredHost, FifoInPlaceOfAFileIsReadAsAMissingFile) {
  for (const char* file :
       {"proc/meminfo", "proc/sys/kernel/osrelease", "dev/mem", "sys/firmware/memmap/0/end"}) {
    std::filesystem::create_directories((base_ / "with-fifos" / file).parent_path());
    std::filesystem::remove(base_ / "with-fifos" / file);
    ASSERT_EQ(mkfifo((base_ / "with-fifos" / file).c_str(), 0600), 0) << file;
    std::filesystem::remove(base_ / "without-files" / file);
  }
  alarm(120);  // a last guard: a reader that waits on a FIFO never returns
  const Machine with_fifos = describe_host((base_ / "with-fifos").c_str());
  alarm(0);
  const Machine without = describe_host((base_ / "without-files").c_str());
  EXPECT_EQ(with_fifos.model_byte, without.model_byte);
  EXPECT_EQ(with_fifos.base_memory_kb, without.base_memory_kb);
  EXPECT_EQ(with_fifos.extended_memory_kb, without.extended_memory_kb);
  EXPECT_EQ(with_fifos.dos_version.major, without.dos_version.major);
  EXPECT_EQ(with_fifos.dos_version.minor, without.dos_version.minor);
  EXPECT_EQ(with_fifos.extended_memory_kb, 0xFC00);  // no meminfo: the large-memory answer
}

}  // namespace
}  // namespace orv::linux_host
