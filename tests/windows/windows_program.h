#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/program_test.h"

namespace orv::testing {

// The Windows program's build tree, which test.sh makes in build/windows.
inline const std::string WINDOWS_TREE = ORV_WINDOWS_TREE_PATH;

// A test of the Windows programs under Wine, in a folder of its own.
class WindowsProgram : public ProgramTest {
 protected:
  // A Windows program under Wine, in this test's folder, its standard streams redirected by
  // the shell where redirections are given ("< in.bin >> log.txt"). A run that has not ended
  // in two minutes is ended (status 124): a program waiting on a device fails its test.
  ProgramRun run_windows(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& variables = {},
                         const std::string& redirections = "") const {
    std::vector<std::string> words = {
        "120", "/bin/sh", "-c", "exec \"$0\" \"$@\" " + redirections, ORV_WINE_PATH, program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // A variable given in place of Wine's own setting of it (WINEDEBUG=+loaddll).
    std::vector<std::string> environment = variables;
    for (const std::string wine : {"WINEPREFIX=" ORV_WINE_PREFIX_PATH, "WINEDEBUG=-all"}) {
      const std::string name = wine.substr(0, wine.find('=') + 1);
      if (std::none_of(variables.begin(), variables.end(),
                       [&](const std::string& given) { return given.starts_with(name); })) {
        environment.push_back(wine);
      }
    }
    return run_executable("/usr/bin/timeout", words, environment, folder_.string(),
                          folder_.string());
  }

  ProgramRun run_exe(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& variables = {},
                     const std::string& redirections = "") const {
    return run_windows(WINDOWS_TREE + "/orvandelmuir.exe", arguments, variables, redirections);
  }

  std::string windows_image_of(std::vector<std::string> arguments) const {
    const std::string image = path("windows.bin");
    std::filesystem::remove(image);
    arguments.insert(arguments.end(), {"--screen", image});
    const ProgramRun result = run_exe(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    return read_file(image);
  }
};

}  // namespace orv::testing
