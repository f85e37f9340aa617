#ifndef ORV_PROBES_MACHINE_CAPTURE_H
#define ORV_PROBES_MACHINE_CAPTURE_H

#include "machine/machine.h"

ORV_BEGIN

/* The machine the core runs on as its profile describes it, each fact from the probe that
   the report uses for it: the processor as the oldest member of the generation its class
   names, the DOS version as the report shows it, the start mode as the mode the display is
   in (nothing has set one), and extended memory as the report's probe answers: 0 but on an
   AT. */
Machine capture_machine(void);

ORV_END

#endif
