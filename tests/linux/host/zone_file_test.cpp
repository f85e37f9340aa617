#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "linux/host/zone_file.h"

namespace orv::linux_host {
namespace {

struct Change {
  std::int64_t at;
  std::uint8_t type;
};
struct Type {
  std::int32_t offset;
  bool daylight;
};

void put32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void put_header(std::string& out, char version, std::size_t changes, std::size_t types,
                std::size_t leaps) {
  out += "TZif";
  out += version;
  out += std::string(15, '\0');
  for (const std::size_t count :
       {std::size_t{0}, std::size_t{0}, leaps, changes, types, std::size_t{4}}) {
    put32(out, static_cast<std::uint32_t>(count));
  }
}

// A zone file of version 2 as zic writes one: an empty first block, then the table.
std::string zone_file(const std::vector<Change>& changes, const std::vector<Type>& types,
                      std::size_t leaps = 0, char version = '2') {
  std::string file;
  put_header(file, version, 0, 1, 0);
  file += std::string(6 + 4, '\0');  // one type and its designation
  put_header(file, version, changes.size(), types.size(), leaps);
  for (const Change& change : changes) {
    put32(file, static_cast<std::uint32_t>(static_cast<std::uint64_t>(change.at) >> 32));
    put32(file, static_cast<std::uint32_t>(change.at));
  }
  for (const Change& change : changes) file += static_cast<char>(change.type);
  for (const Type& type : types) {
    put32(file, static_cast<std::uint32_t>(type.offset));
    file += static_cast<char>(type.daylight);
    file += '\0';
  }
  file += std::string("UTC") + '\0';
  file += std::string(leaps * 12, '\0');
  file += "\nCET-1CEST,M3.5.0,M10.5.0/3\n";
  return file;
}

std::optional<std::int32_t> offset_at(const std::string& file, std::int64_t time) {
  return offset_in_zone_file(reinterpret_cast<const unsigned char*>(file.data()), file.size(),
                             time);
}

TEST(ZoneFile, TheTableDecidesBeforeAndWithinItsChanges) {
  const std::vector<Type> types = {{7200, true}, {3600, false}, {10800, true}};
  const std::string file = zone_file({{1000, 0}, {2000, 1}, {3000, 2}}, types);
  struct Case {
    std::int64_t time;
    std::optional<std::int32_t> offset;
  };
  const Case cases[] = {
      {-5000, 3600},         // before the first change: the first type not in daylight time
      {999, 3600},           //
      {1000, 7200},          // each change from its own second on
      {1999, 7200},          //
      {2000, 3600},          //
      {2999, 3600},          //
      {3000, std::nullopt},  // from the last change on, the file's rule decides
      {1LL << 40, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(offset_at(file, c.time), c.offset);
  }
  EXPECT_EQ(offset_at(zone_file({}, {{-18000, false}}), 1LL << 40), -18000);
  EXPECT_EQ(offset_at(zone_file({}, {{3600, true}, {7200, true}}), 0), 3600);  // all daylight
}

TEST(ZoneFile, AnythingElseIsLeftToTheCLibrary) {
  const std::vector<Type> types = {{0, false}};
  const std::string good = zone_file({}, types);
  ASSERT_EQ(offset_at(good, 0), 0);
  std::string not_a_zone = good;
  not_a_zone[0] = 'X';
  const std::string cases[] = {
      zone_file({}, types, 1),              // leap seconds
      zone_file({}, types, 0, '\0'),        // version 1: no 64-bit table
      zone_file({{0, 5}, {10, 0}}, types),  // a change to a type that is not there
      good.substr(0, 60),                   // cut short
      not_a_zone,
      "",
  };
  for (const std::string& file : cases) EXPECT_EQ(offset_at(file, 5), std::nullopt);
}

// The system's own zone files, read at times from 1901 to 2038: wherever the file decides,
// the offset is the C library's.
TEST(ZoneFile, TheSystemsZonesGiveTheCLibrarysOffsets) {
  const char* const zones[] = {
      "Etc/UTC",      "Europe/Berlin",    "America/New_York", "Australia/Lord_Howe",
      "Asia/Kolkata", "America/St_Johns", "Pacific/Chatham",  "Africa/Casablanca"};
  const char* const saved = std::getenv("TZ");
  const std::string saved_tz = saved != nullptr ? saved : "";
  int decided = 0;
  for (const char* zone : zones) {
    std::ifstream in(std::string("/usr/share/zoneinfo/") + zone, std::ios::binary);
    if (!in) continue;
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    setenv("TZ", zone, 1);
    tzset();
    for (std::int64_t time = -(1LL << 31); time < (1LL << 31); time += 86400 * 7 + 3607) {
      const std::optional<std::int32_t> offset = offset_at(file, time);
      if (!offset) continue;
      ++decided;
      const std::time_t when = static_cast<std::time_t>(time);
      std::tm local{};
      ASSERT_NE(localtime_r(&when, &local), nullptr);
      ASSERT_EQ(*offset, local.tm_gmtoff) << zone << " at " << time;
    }
  }
  if (saved != nullptr) {
    setenv("TZ", saved_tz.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  if (decided == 0) GTEST_SKIP() << "no zone files in /usr/share/zoneinfo";
}

TEST(ZoneFile, DaysCountToTheCivilDate) {
  for (std::int64_t day = -719468; day < 2932897; day += 13) {  // 0000-03-01 to 9999-12-31
    const std::time_t when = static_cast<std::time_t>(day * 86400);
    std::tm civil{};
    ASSERT_NE(gmtime_r(&when, &civil), nullptr);
    const CalendarDate date = date_of_day(day);
    ASSERT_EQ(date.year, civil.tm_year + 1900) << day;
    ASSERT_EQ(date.month, civil.tm_mon + 1) << day;
    ASSERT_EQ(date.day, civil.tm_mday) << day;
  }
  EXPECT_EQ(date_of_day(20812).year, 2026);  // 2026-12-25
  EXPECT_EQ(date_of_day(20812).day, 25);
}

}  // namespace
}  // namespace orv::linux_host
