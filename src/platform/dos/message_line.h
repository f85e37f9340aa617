#pragma once

// A message of the program's own, such as a screen image it could not write: one line on
// standard error, started on a fresh line no higher than row 24 (where a report ends)
// and at most 79 characters long, so that neither the message nor its line end wraps or
// scrolls the report away. The line is the text, the value and ": cause" where a cause is
// given; the value is cut to fit (ending in "...") and its control bytes are shown as
// \xNN, so that nothing in it acts on the console.
namespace orv::dos {

void write_message_line(const char* text, const char* value = "", const char* cause = nullptr);

}  // namespace orv::dos
