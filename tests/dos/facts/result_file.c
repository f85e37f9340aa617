/*
 * Creates a file, writes one buffer to it and closes it, passing back the first error.
 */
#include "result_file.h"

#include "platform/dos/dos_io.h"

ORV_BEGIN

unsigned write_file(const char* path, const char* bytes, unsigned count) {
  unsigned handle;
  unsigned error = create_file(path, &handle);
  unsigned close_error;
  if (error != 0) return error;
  error = write_handle(handle, bytes, count);
  /* Closes even after a failed write, so the handle is not left open. */
  close_error = close_file(handle);
  return error != 0 ? error : close_error;
}

ORV_END
