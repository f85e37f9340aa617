// The rules every host front end shares where the report's encodings cannot hold the host's
// truth; each host's own tests hold only how its readings reach them.
#include "front/host/bios_answers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

#include "front/host/local_date.h"

namespace orv::host {
namespace {

constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t MB = 1024 * KB;
constexpr std::uint64_t GB = 1024 * MB;
constexpr std::uint64_t TB = 1024 * GB;

TEST(HostDiskSpace, CountsLikeDosWithLargeDrivesCapped) {
  const struct {
    std::string_view name;
    std::uint64_t total_bytes;
    std::uint64_t free_bytes;
    std::uint16_t sectors_per_cluster;
    std::uint16_t total_clusters;
    std::uint16_t free_clusters;
  } cases[] = {
      {"100 MB", 100 * MB, 30 * MB, 4, 51200, 15360},
      {"2 GB exactly", 2 * GB, 1 * GB, 64, 65535, 32768},
      {"10 TB", 10 * TB, 9 * TB, 64, 65535, 65535},
      {"largest with 1 sector a cluster", 65535 * 512, 0, 1, 65535, 0},
      {"one sector more", 65536 * 512, 0, 2, 32768, 0},
      {"part of a cluster is not counted", 100 * MB + 2047, 2047, 4, 51200, 0},
      {"empty file system", 0, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DiskFreeAnswer answer = dos_disk_space(DriveSize{c.total_bytes, c.free_bytes});
    EXPECT_EQ(answer.bytes_per_sector, 512);
    EXPECT_EQ(answer.sectors_per_cluster, c.sectors_per_cluster);
    EXPECT_EQ(answer.total_clusters, c.total_clusters);
    EXPECT_EQ(answer.free_clusters, c.free_clusters);
  }
}

TEST(HostDiskSpace, LargeDriveReportsTheDosCeiling) {
  const DiskFreeAnswer answer = dos_disk_space(DriveSize{10 * TB, 10 * TB});
  const std::uint64_t total =
      std::uint64_t{answer.bytes_per_sector} * answer.sectors_per_cluster * answer.total_clusters;
  EXPECT_EQ(total, 2'147'450'880u);
}

TEST(HostExtendedMemory, AnswersAsSeaBios) {
  const struct {
    std::uint64_t memory;
    std::uint16_t kilobytes;
  } cases[] = {
      {16 * MB, 15360},      {64 * MB, 0xFC00}, {64 * MB + 1, 0xFC00}, {32 * GB, 0xFC00},
      {4 * GB, 0xFC00},      {1 * MB, 0},       {512 * KB, 0},         {0, 0},
      {2 * MB + 1023, 1024},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extended_memory_kb(c.memory), c.kilobytes) << c.memory << " bytes";
  }
}

TEST(HostEquipment, DrivesAndPortsFillTheEquipmentBytesUpToWhatTheirBitsHold) {
  const struct {
    int diskettes, serial, printers;
    bool game_port;
    std::uint8_t low, high;
  } cases[] = {
      {0, 0, 0, false, 0x00, 0x00},
      {1, 1, 0, false, 0x01, 0x02},
      {1, 2, 1, false, 0x01, 0x44},
      {2, 0, 0, true, 0x41, 0x10},
      {2, 2, 1, true, 0x41, 0x54},
      {4, 7, 3, true, 0xC1, 0xDE},
      // Nine COM ports and five LPT ports: as many as the bits hold.
      {2, 9, 5, true, 0x41, 0xDE},
      {9, 32, 5, true, 0xC1, 0xDE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(equipment_low(c.diskettes), c.low) << c.diskettes << " diskette drives";
    EXPECT_EQ(equipment_high(c.serial, c.printers, c.game_port), c.high)
        << c.serial << " serial, " << c.printers << " printer, game port " << c.game_port;
  }
}

TEST(HostClock, MissetClockKeepsItsYearWithinFourDigits) {
  const struct {
    int year;
    std::uint16_t shown;
  } cases[] = {{1970, 1970}, {2100, 2100}, {12000, 9999}, {-5, 0}};
  for (const auto& c : cases) {
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = 5;
    local.tm_mday = 15;
    EXPECT_EQ(clock_date_of(date_of(local)), (CalendarDate{c.shown, 6, 15})) << c.year;
  }
}

TEST(HostClock, AnUnreadClockStartsAsAPcsAfterLosingPower) {
  EXPECT_EQ(clock_date_of(std::nullopt), (CalendarDate{1980, 1, 1}));
}

}  // namespace
}  // namespace orv::host
