// orvandelmuir: the report of the Linux host, or of a described machine; usage_text() lists
// the options.

#include <cstdio>
#include <new>

#include "front/commands/program.h"
#include "linux/output/standard_streams.h"

int main(int argc, char* argv[]) {
  orv::linux_output::prepare_standard_streams();
  try {
    return orv::commands::run_program(argc, argv);
  } catch (const std::bad_alloc&) {
    // Whatever ran out of memory without saying so: one line, which needs none.
    std::fputs("orvandelmuir: out of memory\n", stderr);
    return 1;
  }
}
