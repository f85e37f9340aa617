#pragma once

#include <string>
#include <vector>

// DOS command lines run headless under Debian's DOSBox (386-class) or under DOSBox-X, the
// WebAssembly build of the npm package `emulators` in node, whose cputype emulates the 8086,
// 80186, 286 and 386 faithfully. Each run has a folder of its own, which becomes drive C:
// and holds the DOS programs of ORV_DOS_DIR and, afterwards, what the run left.
namespace orv::testing {

enum class Emulator { dosbox, dosbox_x };

struct EmulatedPc {
  Emulator emulator;
  std::string machine;  // [dosbox] machine=
  std::string cputype;  // [cpu] cputype=
};

// Runs the command's lines (run_dosbox.sh's COMMAND) with ORVANDELMUIR_SCREEN set to
// screen_image (unset when empty), DOSBox-X as fast as it goes, the files copied to drive
// C: beside the programs; answers the run's folder. A run that fails is a test failure
// that names its log.
std::string run_in_emulator(const std::string& name, const EmulatedPc& pc,
                            const std::string& command, const std::string& screen_image,
                            const std::vector<std::string>& files = {});

}  // namespace orv::testing
