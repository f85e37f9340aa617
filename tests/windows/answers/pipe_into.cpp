// Runs a program with a Windows pipe as its standard input, as `type FILE | PROGRAM` does in
// a Windows shell: the file's bytes are written into the pipe and its end is closed, so the
// program's last read fails with ERROR_BROKEN_PIPE, where Wine's pipes from a Unix shell
// just end. The program's standard output and error are this program's; its status is ours.
//
//   orv_pipe_into FILE PROGRAM [ARGUMENT...]

#include <windows.h>

#include <string>

namespace {

std::wstring command_line(int argc, wchar_t* argv[]) {
  std::wstring line;
  for (int at = 2; at < argc; ++at) {
    if (!line.empty()) line += L' ';
    line += L'"';
    line += argv[at];
    line += L'"';
  }
  return line;
}

bool write_file_into(const wchar_t* path, HANDLE pipe) {
  const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char buffer[4096];
  DWORD count = 0;
  bool written = true;
  while (written && ReadFile(file, buffer, sizeof buffer, &count, nullptr) != 0 && count > 0) {
    DWORD put = 0;
    written = WriteFile(pipe, buffer, count, &put, nullptr) != 0 && put == count;
  }
  CloseHandle(file);
  return written;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 3) return 2;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE reading = nullptr;
  HANDLE writing = nullptr;
  if (CreatePipe(&reading, &writing, &inherited, 1 << 16) == 0) return 2;
  SetHandleInformation(writing, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = reading;
  start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  std::wstring line = command_line(argc, argv);
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                     &process) == 0) {
    return 2;
  }
  CloseHandle(reading);
  const bool written = write_file_into(argv[1], writing);
  CloseHandle(writing);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 2;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return written ? static_cast<int>(status) : 2;
}
