// orvandelmuir.exe: the report of the Windows host, or of a described machine; usage_text()
// lists the options.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "front/commands/program.h"
#include "windows/output/wide.h"

// Windows gives the command line as UTF-16; the program reads it as UTF-8. Its messages
// end their lines as on Linux, whatever standard error is.
int wmain(int argc, wchar_t* argv[]) {
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> arguments;
  for (int at = 0; at < argc; ++at) arguments.push_back(orv::windows_output::to_utf8(argv[at]));
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  return orv::commands::run_program(argc, words.data());
}
