#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/calendar.h"

// The local date from the zone file itself where the file alone decides it, for three
// system calls: the C library reads the same file through a stream, with allocations and
// twice as many calls.
namespace orv::linux_host {

// The offset from UTC, in seconds, that a zone file (TZif, version 2 or later) gives at
// utc_seconds where its table decides, as the C library reads that table: a zone without
// changes, or a time before its first change, has the first offset that is not daylight
// time; a time within its changes has the offset of the last change made. Nothing where the
// C library would go further (from the last change on, the file's rule decides; leap
// seconds), or where the bytes are not such a file.
std::optional<std::int32_t> offset_in_zone_file(const unsigned char* file, std::size_t size,
                                                std::int64_t utc_seconds);

// The date of a day counted from 1970-01-01 (day 0), its year kept as the report keeps it.
CalendarDate date_of_day(std::int64_t day);

// Today's local date: by /etc/localtime where TZ is not set and the file decides, else by
// the C library's local time.
std::optional<CalendarDate> read_local_date();

}  // namespace orv::linux_host
