// Holds a file open as a Windows program that reads it does, sharing it for reading only,
// until its standard input ends; "held" on standard output says it has it. The Windows
// tests write over a file held so.

#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) return 2;
  const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  std::printf("held\n");
  std::fflush(stdout);
  char typed = 0;
  DWORD count = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &typed, 1, &count, nullptr) != 0 && count > 0) {
  }
  CloseHandle(file);
  return 0;
}
