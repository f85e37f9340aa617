#ifndef ORV_PLATFORM_DOS_MESSAGE_LINE_H
#define ORV_PLATFORM_DOS_MESSAGE_LINE_H

#include "base/types.h"

/* A message of the program's own, such as a screen image it could not write: one line on
   standard error, started on a fresh line no higher than row 24 (where a report ends) and
   at most 79 characters long, so that neither the message nor its line end wraps or
   scrolls the report away. The line is the text, the value and ": cause" where a cause is
   given (not NO_CAUSE); the value is cut to fit (ending in "...") and its control bytes are
   shown as \xNN, so that nothing in it acts on the console. */

#define NO_CAUSE ((const char*)0)

ORV_BEGIN

void write_message_line(const char* text, const char* value, const char* cause);

ORV_END

#endif
