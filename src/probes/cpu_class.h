#ifndef ORV_PROBES_CPU_CLASS_H
#define ORV_PROBES_CPU_CLASS_H

#include "base/types.h"

ORV_BEGIN

/* The processor generation told apart by behaviour, as its class code (base/pc.h), oldest
   first: PUSH SP separates the 8086 generation from the 80286 and later; a shift by 32
   separates the 8086/8088 from the 80186/80188; the top byte of SGDT's base separates the
   80286 from the 80386 and later, whose code the protection-enable bit of the machine
   status word then negates. SGDT and SMSW are never executed on the 8086 generation, which
   has neither. */
int probe_cpu_class(void);

ORV_END

#endif
