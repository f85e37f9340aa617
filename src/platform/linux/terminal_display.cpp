#include "platform/linux/terminal_display.h"

#include <cstdio>
#include <string>

#include "platform/linux/cp437.h"

namespace orv::linux_host {

void present_screen(const profile::Screen& screen) {
  std::string out;
  for (int row = 1; row <= profile::SCREEN_ROWS; ++row) {
    std::string line;
    for (int column = 1; column <= profile::SCREEN_COLUMNS; ++column) {
      line += cp437_to_utf8(screen.at(row, column).glyph);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace orv::linux_host
