#pragma once

// Runs another program through DOS EXEC (4B00h) with this program's environment and the
// given command tail (a length byte, the text, a CR); answers its exit status, or -1 when
// DOS could not start it.
namespace orv::dos {

int run_program(const char* path, const char* command_tail);

}  // namespace orv::dos
