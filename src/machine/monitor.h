#ifndef ORV_MACHINE_MONITOR_H
#define ORV_MACHINE_MONITOR_H

#include "machine/answers.h"

/* The monitor a PC's adapter drives: how its screen looks, never what its report says. */
ORV_BEGIN

/* A colour display; a monochrome one by the colour of its phosphor; or a laptop's liquid
   crystal display, which darkens a pale panel. */
typedef enum MonitorKind {
  MONITOR_COLOUR,
  MONITOR_GREEN,
  MONITOR_AMBER,
  MONITOR_WHITE,
  MONITOR_LCD
} MonitorKind;

/* The monitor an adapter comes with where nothing else is said: the monochrome adapter's
   green IBM 5151, a colour display for every other. */
MonitorKind default_monitor(Adapter adapter);

ORV_END

#endif
