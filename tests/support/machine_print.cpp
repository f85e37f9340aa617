/*
 * Gives gtest a Machine's profile text to print in messages.
 */
#include "support/machine_print.h"

#include "profile/writer.h"

namespace orv {

void PrintTo(const Machine& machine, std::ostream* out) {
  *out << "\n" << profile::profile_text(machine, {});
}

}  // namespace orv
