#ifndef ORV_PLATFORM_DOS_SWITCHES_H
#define ORV_PLATFORM_DOS_SWITCHES_H

#include "base/types.h"

/* The switches of ORVANDEL's command line: /D writes the machine's profile, /? shows the
   usage; letters in either case. */

#define COMMAND_TAIL_CAPACITY 127 /* DOS keeps at most this many bytes */

ORV_BEGIN

typedef enum Request { REQUEST_REPORT, REQUEST_DESCRIBE, REQUEST_USAGE, REQUEST_FAULT } Request;

typedef struct Switches {
  Request request;
  /* For REQUEST_FAULT: the message's text up to the argument ("orvandel: unknown switch
     "), and the argument as given, zero-ended; otherwise "" and "". */
  const char* fault;
  char argument[COMMAND_TAIL_CAPACITY + 1];
} Switches;

/* The request of a command tail (as DOS keeps it: the text after the program's name, up to
   a CR or length bytes, at most COMMAND_TAIL_CAPACITY). Blanks separate the arguments, and
   switches may also follow each other directly (/D/?). The first argument that is not a
   known switch is the fault; otherwise /? wins over /D. */
Switches read_switches(const char* tail, int length);

ORV_END

#endif
