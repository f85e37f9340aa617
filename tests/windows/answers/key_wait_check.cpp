// The console's key wait of the Windows program, alone: the Windows tests type at its
// prompt on a pseudo-terminal and read whether the console's input modes came back.

#include <windows.h>

#include <cstdio>

#include "windows/console/key_wait.h"

int main() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD before = 0;
  GetConsoleMode(input, &before);
  orv::windows_console::prompt_and_wait_for_key("Hit any key to return to system");
  DWORD after = 0;
  GetConsoleMode(input, &after);
  std::printf("\r\ninput modes %s\r\n", before == after ? "given back" : "changed");
  return 0;
}
