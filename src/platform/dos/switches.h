#ifndef ORV_PLATFORM_DOS_SWITCHES_H
#define ORV_PLATFORM_DOS_SWITCHES_H

#include "base/types.h"

/* The switches of ORVANDEL's command line, letters in either case: /D writes the machine's
   profile, /T the report as text as well as painting it, /S FILE saves the screen image
   to FILE, /? shows the usage. */

#define COMMAND_TAIL_CAPACITY 127 /* DOS keeps at most this many bytes */

ORV_BEGIN

typedef enum Request { REQUEST_REPORT, REQUEST_DESCRIBE, REQUEST_USAGE, REQUEST_FAULT } Request;

typedef struct Switches {
  Request request;
  /* For REQUEST_REPORT: /T was given; /S FILE was, FILE in argument. */
  orv_bool text;
  orv_bool image_named;
  /* For REQUEST_FAULT: the message's text up to the argument ("orvandel: unknown switch
     "), and the argument as given, zero-ended; otherwise "", and /S's FILE or "". */
  const char* fault;
  char argument[COMMAND_TAIL_CAPACITY + 1];
} Switches;

/* The request of a command tail (as DOS keeps it: the text after the program's name, up to
   a CR or length bytes, at most COMMAND_TAIL_CAPACITY). Blanks separate the arguments, and
   switches may also follow each other directly (/D/?); /S takes the next argument, which
   does not start with /, and a later /S wins. The first argument that is not a known
   switch, a /S without its FILE, or /T or /S beside /D is the fault; otherwise /? wins over
   every other switch. */
void read_switches(const char* tail, int length, Switches* switches);

ORV_END

#endif
