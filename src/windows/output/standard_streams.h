#pragma once

#include <windows.h>

#include <string_view>

namespace orv::windows_output {

// Writes the UTF-8 text whole: to a console as its characters (whatever the console's
// code page), to anything else as the bytes themselves. 0 when all went out, otherwise the
// error code of the failure.
DWORD write_whole(HANDLE handle, std::string_view text);

// The one line on standard error for an output that standard output did not take:
// "cannot write the report: There is not enough space on the disk".
void report_output_failure(std::string_view output, DWORD error);

// Writes the output whole to standard output; false after report_output_failure said why.
bool print_whole(std::string_view output, std::string_view text);

// One line on standard error, "orvandelmuir: " and the text.
void print_error_line(std::string_view text);

}  // namespace orv::windows_output
