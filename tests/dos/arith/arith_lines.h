#ifndef ORV_TESTS_ARITH_LINES_H
#define ORV_TESTS_ARITH_LINES_H

#include "base/types.h"

#include "base/text.h"

ORV_BEGIN

/* Takes one line of answers, without a line end. */
typedef void (*ArithLineSink)(const Text* line);

/* Gives the sink one line for every case of arith_cases.h and of its random patterns, in
   the same order on every build, each line naming its operation and operands in hex. */
void arith_print_lines(ArithLineSink sink);

ORV_END

#endif
