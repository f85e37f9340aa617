#pragma once

#include <string_view>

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

// The one line on standard error for an output that standard output did not take:
// "cannot write the report: No space left on device".
void report_output_failure(std::string_view output, int error);

// Writes the output whole to standard output; false after report_output_failure said why.
bool print_whole(std::string_view output, std::string_view text);

}  // namespace orv::linux_output
