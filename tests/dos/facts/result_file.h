#ifndef ORV_TESTS_RESULT_FILE_H
#define ORV_TESTS_RESULT_FILE_H

#include "base/types.h"

ORV_BEGIN

/* A file that a test program leaves for the tests to read: created (or truncated) with the
   bytes, 0 when all were written, otherwise the DOS error code of the call that failed. */
unsigned write_file(const char* path, const char* bytes, unsigned count);

ORV_END

#endif
