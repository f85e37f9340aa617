#ifndef ORV_MACHINE_ANSWERS_H
#define ORV_MACHINE_ANSWERS_H

#include "base/calendar.h"

/* What a PC's display hardware is and what its DOS and BIOS services answer. */
ORV_BEGIN

typedef enum Adapter {
  ADAPTER_MDA,
  ADAPTER_CGA,
  ADAPTER_EGA,
  ADAPTER_EGA_ECD,
  ADAPTER_VGA,
  ADAPTER_MCGA
} Adapter;

/* What Get Date answers: the date and its day of the week. */
typedef struct DosDate {
  CalendarDate date;
  orv_u8 weekday; /* 0 Sunday .. 6 Saturday */
} DosDate;

typedef struct DosVersion {
  orv_u8 major;
  orv_u8 minor;
} DosVersion;

/* What Get Disk Free Space answers for a drive; sectors_per_cluster is NO_SUCH_DRIVE for a
   drive that does not exist, and the other counts then mean nothing. */
#define NO_SUCH_DRIVE 0xFFFFu

typedef struct DiskFreeAnswer {
  orv_u16 bytes_per_sector;
  orv_u16 sectors_per_cluster;
  orv_u16 free_clusters;
  orv_u16 total_clusters;
} DiskFreeAnswer;

/* The answer for a drive that does not exist. */
DiskFreeAnswer no_such_drive(void);

ORV_END

#ifdef __cplusplus
namespace orv {
inline bool operator==(const DosVersion& a, const DosVersion& b) {
  return a.major == b.major && a.minor == b.minor;
}
inline bool operator==(const DiskFreeAnswer& a, const DiskFreeAnswer& b) {
  return a.bytes_per_sector == b.bytes_per_sector &&
         a.sectors_per_cluster == b.sectors_per_cluster && a.free_clusters == b.free_clusters &&
         a.total_clusters == b.total_clusters;
}
}  // namespace orv
#endif

#endif
