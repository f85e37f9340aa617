// Prints how many bytes the terminal display writes for a full report screen in each
// way of showing it; the aim for a UTF-8 truecolour terminal is at most 3,000 bytes.

#include <cstdio>

#include "front/terminal/encoder.h"
#include "platform/simulated/simulated_pc.h"
#include "report/run_report.h"
#include "support/test_machine.h"

int main() {
  using namespace orv::terminal;
  orv::testing::install_test_machine(orv::testing::worked_example_machine());
  orv::run_report();
  const orv::simulated::Screen& screen = orv::simulated::screen();
  struct Way {
    const char* name;
    DisplayStyle style;
    bool utf8;
    bool erase_fills_background;
  };
  const Way ways[] = {
      {"UTF-8 truecolour", DisplayStyle::truecolor, true, true},
      {"UTF-8 16 colours", DisplayStyle::ansi16, true, true},
      {"UTF-8 monochrome", DisplayStyle::monochrome, true, true},
      {"ASCII truecolour", DisplayStyle::truecolor, false, true},
      {"UTF-8 truecolour inside GNU screen", DisplayStyle::truecolor, true, false},
      {"UTF-8 plain text", DisplayStyle::plain, true, true},
  };
  for (const Way& way : ways) {
    const TerminalCapabilities capabilities{way.style, way.utf8, TerminalSize{},
                                            way.erase_fills_background};
    std::printf("terminal bytes, full report, %s: %zu\n", way.name,
                encode_screen(screen, capabilities).size());
  }
  return 0;
}
