#ifndef ORV_REPORT_REPORT_FACTS_H
#define ORV_REPORT_REPORT_FACTS_H

#include "base/calendar.h"
#include "base/single.h"
#include "base/text.h"
#include "report/configuration_texts.h"

ORV_BEGIN

/* What the report makes of the machine, fact by fact, for a program that reads them rather
   than the screen: each from the probe, the decode and the text the report uses for it. */
typedef struct ReportFacts {
  Text machine;         /* "an AT." */
  Single memory_bytes;  /* 1024 times the kilobytes */
  unsigned memory_kb;   /* the word at 0x413 */
  int diskette_drives;  /* from the equipment byte */
  unsigned hard_disks;  /* byte 0x475 */
  Single printer_ports; /* from the equipment high byte, as the other two */
  Single serial_ports;
  Single game_ports;
  orv_bool monochrome;         /* the equipment byte's start display */
  orv_bool ega;                /* the EGA information byte is not 0 */
  DisplayTexts display;        /* "Graphics Display" and " (EGA)." */
  unsigned video_mode;         /* the mode after the report's set-up */
  Text video_mode_text;        /* "80 col text, 16 color." */
  Text dos_version;            /* as its template shows it: " 3.30" */
  unsigned extended_memory_kb; /* 0: "Not Applicable" */
  int cpu_class;               /* the class code, negative with protection enabled */
  Text cpu;                    /* "80286" */
  Single disk_free_bytes;      /* of the current drive */
  Single disk_total_bytes;
  CalendarDate date; /* the DOS clock's */
  int weekday;       /* 1 Sunday .. 7 Saturday, 0 when the probe found none */
  Text weekday_name; /* "" for none */
} ReportFacts;

/* Reads the facts as the report does, with the display set up as the report sets it up
   and given back after, as the report gives it back. */
void read_report_facts(ReportFacts* facts);

ORV_END

#endif
