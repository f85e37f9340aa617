#pragma once

namespace orv::linux_output {

// Called first thing. A standard descriptor the program was started without (">&-") is
// taken by /dev/null, opened the other way round: no file the program opens later gets its
// number, and writing the report still fails as it does on a closed descriptor. A write
// past the file size limit (ulimit -f) fails with "File too large" and is reported like a
// full disk, instead of SIGXFSZ ending the program with part of its output written.
void prepare_standard_streams();

// True for a standard descriptor that was closed when the program started: it holds
// /dev/null now, and nothing is written through it.
bool closed_at_start(int fd);

}  // namespace orv::linux_output
