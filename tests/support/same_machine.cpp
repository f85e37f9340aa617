#include "support/same_machine.h"

#include <gtest/gtest.h>

namespace orv::testing {

void expect_same_machine(const Machine& actual, const Machine& expected) {
  EXPECT_EQ(actual.model_byte, expected.model_byte);
  EXPECT_EQ(actual.equipment_low, expected.equipment_low);
  EXPECT_EQ(actual.equipment_high, expected.equipment_high);
  EXPECT_EQ(actual.base_memory_kb, expected.base_memory_kb);
  EXPECT_EQ(actual.hard_disk_count, expected.hard_disk_count);
  EXPECT_EQ(actual.ega_info, expected.ega_info);
  EXPECT_EQ(actual.adapter, expected.adapter);
  EXPECT_EQ(actual.start_mode, expected.start_mode);
  EXPECT_EQ(actual.dos_version.major, expected.dos_version.major);
  EXPECT_EQ(actual.dos_version.minor, expected.dos_version.minor);
  EXPECT_EQ(actual.extended_memory_kb, expected.extended_memory_kb);
  EXPECT_EQ(actual.cpu, expected.cpu);
  EXPECT_EQ(actual.protected_mode, expected.protected_mode);
  EXPECT_EQ(actual.disk.bytes_per_sector, expected.disk.bytes_per_sector);
  EXPECT_EQ(actual.disk.sectors_per_cluster, expected.disk.sectors_per_cluster);
  EXPECT_EQ(actual.disk.free_clusters, expected.disk.free_clusters);
  EXPECT_EQ(actual.disk.total_clusters, expected.disk.total_clusters);
  EXPECT_EQ(actual.date.year, expected.date.year);
  EXPECT_EQ(actual.date.month, expected.date.month);
  EXPECT_EQ(actual.date.day, expected.date.day);
}

}  // namespace orv::testing
