#ifndef ORV_TESTS_RUN_PROGRAM_H
#define ORV_TESTS_RUN_PROGRAM_H

#include "base/types.h"

ORV_BEGIN

/* Runs another program through DOS EXEC (4B00h) with this program's environment and the
   given command tail (a length byte, the text, a CR); answers its exit status, or -1 when
   DOS could not start it. */
int run_program(const char* path, const char* command_tail);

ORV_END

#endif
