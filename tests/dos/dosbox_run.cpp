/*
 * Puts together one shell command for the emulator's run script, waits for it to end, prints how
 * long it took and returns the folder of the run.
 */
#include "dosbox_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

namespace orv::testing {

std::string run_in_emulator(const std::string& name, const EmulatedPc& pc,
                            const std::string& command, const std::string& screen_image,
                            const std::vector<std::string>& files) {
  const bool x = pc.emulator == Emulator::dosbox_x;
  const std::string dos_dir = ORV_DOS_DIR;
  const std::string work_dir = dos_dir + (x ? "/dosbox_x/" : "/dosbox/") + name;
  std::vector<std::string> words = {x ? ORV_DOSBOX_X_RUN : ORV_DOSBOX_RUN, dos_dir, work_dir,
                                    pc.machine, pc.cputype};
  // DOSBox-X's script takes one argument more, and its place is fixed: after the processor and
  // before the command.
  if (x) words.push_back("max");
  words.insert(words.end(), {command, screen_image});
  words.insert(words.end(), files.begin(), files.end());
  std::ostringstream shell;
  if (x) shell << "NODE_PATH='" << ORV_EMULATORS_NODE_PATH << "' ";
  // The quotes keep an empty screen_image as an argument of its own and a command of several lines
  // as one. No word may hold a single quote.
  for (const std::string& word : words) shell << '\'' << word << "' ";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(shell.str().c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << (x ? "DOSBox-X" : "DOSBox") << " run " << name << " (machine " << pc.machine
            << ", cputype " << pc.cputype << "): " << seconds << " s\n";
  EXPECT_EQ(status, 0) << shell.str() << "\nsee " << work_dir << "/dosbox.log";
  return work_dir;
}

}  // namespace orv::testing
