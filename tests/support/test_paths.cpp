// The tests find the source tree and the program under test through ORV_SOURCE_DIR and
// ORV_PROGRAM; unless the environment names others, they are the ones this build used.
#include <cstdlib>

namespace {

const bool PATHS_SET = [] {
  setenv("ORV_SOURCE_DIR", ORV_SOURCE_DIR_PATH, 0);
  setenv("ORV_PROGRAM", ORV_PROGRAM_PATH, 0);
  return true;
}();

}  // namespace
