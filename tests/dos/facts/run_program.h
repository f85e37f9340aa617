#pragma once

// Runs another program through DOS EXEC (4B00h) with an empty command line and this
// program's environment; answers its exit status, or -1 when DOS could not start it.
namespace orv::dos {

int run_program(const char* path);

}  // namespace orv::dos
