#ifndef ORV_CONSOLE_FATAL_H
#define ORV_CONSOLE_FATAL_H

#include "base/types.h"

ORV_BEGIN

typedef enum FatalError {
  FATAL_ILLEGAL_FUNCTION_CALL = 5,
  FATAL_OVERFLOW = 6,
  FATAL_CASE_ELSE_EXPECTED = 39
} FatalError;

/* Ends the program with the numbered fatal error: the message line names the error, the
   module and the address the call returns to, then the platform's fatal stop takes over
   (key wait where a user can answer it, exit status). */
ORV_NORETURN void raise_fatal(FatalError error);

ORV_END

#endif
