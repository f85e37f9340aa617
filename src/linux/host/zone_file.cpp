#include "linux/host/zone_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "front/host/local_date.h"

namespace orv::linux_host {

namespace {

constexpr std::size_t HEADER_SIZE = 44;
constexpr std::size_t COUNTS_AT = 20;
constexpr std::size_t TYPE_SIZE = 6;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

std::uint32_t be32(const unsigned char* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
         std::uint32_t{at[3]};
}

std::int64_t be64(const unsigned char* at) {
  return static_cast<std::int64_t>(std::uint64_t{be32(at)} << 32 | be32(at + 4));
}

// The counts of a header: UT/local indicators, standard/wall indicators, leap seconds,
// changes, types and designation characters.
struct Counts {
  std::size_t ut, standard, leaps, changes, types, characters;
};

Counts counts_at(const unsigned char* header) {
  const unsigned char* at = header + COUNTS_AT;
  return Counts{be32(at), be32(at + 4), be32(at + 8), be32(at + 12), be32(at + 16), be32(at + 20)};
}

bool is_header(const unsigned char* at) {
  return at[0] == 'T' && at[1] == 'Z' && at[2] == 'i' && at[3] == 'f';
}

// The civil date of a day counted from 1970-01-01, by eras of 400 years from 0000-03-01.
std::tm civil_of_day(std::int64_t day) {
  const std::int64_t shifted = day + 719468;
  const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const std::int64_t of_era = shifted - era * 146097;
  const std::int64_t year_of_era =
      (of_era - of_era / 1460 + of_era / 36524 - of_era / 146096) / 365;
  const std::int64_t day_of_year =
      of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
  std::tm civil{};
  civil.tm_mday = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  civil.tm_mon =
      static_cast<int>(month_from_march < 10 ? month_from_march + 2 : month_from_march - 10);
  const std::int64_t year = year_of_era + era * 400 + (civil.tm_mon <= 1 ? 1 : 0);
  civil.tm_year = static_cast<int>(year - 1900);
  return civil;
}

// Never inlined: the file's buffer is on the stack only while it is read (files.h).
[[gnu::noinline]] std::optional<CalendarDate> date_from_zone_file(std::int64_t now) {
  if (std::getenv("TZ") != nullptr) return std::nullopt;
  const int fd = open("/etc/localtime", O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  unsigned char file[4096];
  const ssize_t size = read(fd, file, sizeof file);
  close(fd);
  // A file that fills the buffer may go on past it.
  if (size <= 0 || static_cast<std::size_t>(size) == sizeof file) return std::nullopt;
  const std::optional<std::int32_t> offset =
      offset_in_zone_file(file, static_cast<std::size_t>(size), now);
  if (!offset) return std::nullopt;
  const std::int64_t local = now + *offset;
  const std::int64_t day = (local >= 0 ? local : local - (SECONDS_PER_DAY - 1)) / SECONDS_PER_DAY;
  return date_of_day(day);
}

}  // namespace

std::optional<std::int32_t> offset_in_zone_file(const unsigned char* file, std::size_t size,
                                                std::int64_t utc_seconds) {
  // The first header and its block of 32-bit times, then the second header, whose block
  // of 64-bit times is the one read.
  if (size < HEADER_SIZE || !is_header(file) || file[4] < '2') return std::nullopt;
  const Counts first = counts_at(file);
  const std::size_t first_block = first.changes * 5 + first.types * TYPE_SIZE + first.characters +
                                  first.leaps * 8 + first.standard + first.ut;
  if (first_block > size - HEADER_SIZE || size - HEADER_SIZE - first_block < HEADER_SIZE) {
    return std::nullopt;
  }
  const unsigned char* header = file + HEADER_SIZE + first_block;
  if (!is_header(header)) return std::nullopt;
  const Counts counts = counts_at(header);
  const unsigned char* times = header + HEADER_SIZE;
  const std::size_t room = static_cast<std::size_t>(file + size - times);
  if (counts.types == 0 || counts.types > 256 || counts.changes > room / 9 ||
      counts.changes * 9 + counts.types * TYPE_SIZE > room || counts.leaps != 0) {
    return std::nullopt;
  }
  const unsigned char* type_of_change = times + counts.changes * 8;
  const unsigned char* types = type_of_change + counts.changes;
  std::size_t type = 0;
  if (counts.changes == 0 || utc_seconds < be64(times)) {
    while (type < counts.types && types[type * TYPE_SIZE + 4] != 0) ++type;
    if (type == counts.types) type = 0;
  } else if (utc_seconds >= be64(times + (counts.changes - 1) * 8)) {
    return std::nullopt;
  } else {
    // The last change at or before the time: changes[low] <= time < changes[high].
    std::size_t low = 0;
    std::size_t high = counts.changes - 1;
    while (high - low > 1) {
      const std::size_t middle = low + (high - low) / 2;
      if (utc_seconds < be64(times + middle * 8)) {
        high = middle;
      } else {
        low = middle;
      }
    }
    type = type_of_change[low];
    if (type >= counts.types) return std::nullopt;
  }
  return static_cast<std::int32_t>(be32(types + type * TYPE_SIZE));
}

CalendarDate date_of_day(std::int64_t day) {
  return host::date_of(civil_of_day(day));
}

std::optional<CalendarDate> read_local_date() {
  const std::time_t now = std::time(nullptr);
  if (now != static_cast<std::time_t>(-1)) {
    if (const std::optional<CalendarDate> date = date_from_zone_file(now)) return date;
  }
  return host::read_local_date();
}

}  // namespace orv::linux_host
