#include "platform/dos/describe.h"

#include "base/text.h"
#include "platform/dos/dos_io.h"
#include "probes/machine_capture.h"
#include "profile/key_lines.h"
#include "profile/schema.h"
#include "program_facts.h"

namespace orv::dos {

namespace {

constexpr int HEADER_CAPACITY = 2 * Text::CAPACITY + 6;  // two comment lines, a blank line
constexpr int LINE_CAPACITY = Text::CAPACITY + 2;

char profile_bytes[HEADER_CAPACITY + profile::PROFILE_KEY_COUNT * LINE_CAPACITY];
std::uint16_t profile_length = 0;

void add(const char* text) {
  while (*text != '\0') profile_bytes[profile_length++] = *text++;
}

void add(const Text& text) {
  for (int i = 0; i < text.length(); ++i) profile_bytes[profile_length++] = text[i];
}

}  // namespace

std::uint16_t write_machine_profile() {
  const Machine machine = capture_machine();
  add("# Captured by ORVANDEL.COM ");
  add(PROGRAM_VERSION);
  add(" under DOS ");
  add(profile::dos_version_text(machine.dos_version));
  add(".\r\n# orvandelmuir --machine FILE reports this machine.\r\n\r\n");
  for (int key = 0; key < profile::PROFILE_KEY_COUNT; ++key) {
    add(profile::key_line(machine, key));
    add("\r\n");
  }
  return write_handle(STANDARD_OUTPUT, profile_bytes, profile_length);
}

}  // namespace orv::dos
