// orvandelmuir: the report of the Linux host, or of a described machine; usage_text() lists
// the options.

#include "front/commands/program.h"
#include "linux/output/standard_streams.h"

int main(int argc, char* argv[]) {
  orv::linux_output::prepare_standard_streams();
  return orv::commands::run_program(argc, argv);
}
