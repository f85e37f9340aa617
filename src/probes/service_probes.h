#ifndef ORV_PROBES_SERVICE_PROBES_H
#define ORV_PROBES_SERVICE_PROBES_H

#include "base/single.h"
#include "base/text.h"
#include "machine/answers.h"

ORV_BEGIN

/* Major * 100 + minor, so DOS 3.30 gives 330. */
int probe_dos_version(void);

/* On a machine with model byte 0xFC, what int 15h function 88h answers: an unsigned count
   of kilobytes above 1 MB, 0 when there are none. Any other machine is not an AT, has no
   such service, and is not asked: 0. The probe reads the model byte itself. */
unsigned probe_extended_memory(void);

/* The drive number that a drive text names, 0 to 255: 0 (the current drive) for the empty
   text, else from its first character, A or a giving 1, in 8-bit arithmetic that wraps. */
unsigned drive_number(const Text* drive_text);

/* The space of the drive that drive_text names, as DOS answers it. */
DiskFreeAnswer probe_disk_space(const Text* drive_text);

/* Bytes of one cluster times the cluster count, each count an exact single. */
Single disk_free_bytes(const DiskFreeAnswer* space);
Single disk_total_bytes(const DiskFreeAnswer* space);

ORV_END

#endif
