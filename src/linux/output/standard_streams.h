#pragma once

#include <string_view>

namespace orv::linux_output {

// A standard descriptor the program was started without (">&-") is taken by /dev/null,
// opened the other way round: no file the program opens later gets its number, and
// writing the report still fails as it does on a closed descriptor.
void hold_closed_standard_descriptors();

// The one line on standard error for an output that standard output did not take:
// "cannot write the report: No space left on device".
void report_output_failure(std::string_view output, int error);

// Writes the output whole to standard output; false after report_output_failure said why.
bool print_whole(std::string_view output, std::string_view text);

}  // namespace orv::linux_output
