#pragma once

namespace orv::linux_host {

// A standard descriptor the program was started without (">&-") is taken by /dev/null,
// opened the other way round: no file the program opens later gets its number, and
// writing the report still fails as it does on a closed descriptor.
void hold_closed_standard_descriptors();

// The one line on standard error for a report that standard output did not take.
void report_output_failure(int error);

}  // namespace orv::linux_host
