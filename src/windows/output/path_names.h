#pragma once

#include <string>
#include <string_view>

// What a path names by Windows' rules for names alone, before anything is opened: plain
// code, built on every system so that the rules are tested in-process on Linux too.
namespace orv::windows_output {

enum class NamedKind {
  file,         // a file or a folder, or nothing yet
  console,      // CON, CONIN$, CONOUT$
  null_device,  // NUL
  port,         // PRN, AUX, COMn, LPTn
  pipe,         // \\.\pipe\NAME
  device,       // any other name in the device namespace
};

struct PathName {
  NamedKind kind = NamedKind::file;
  std::string what;  // for all but a file, what it is: "the serial port COM1", "the console"
};

// A reserved name (CON, CONIN$, CONOUT$, NUL, PRN, AUX, COM0 to COM9 and LPT0 to LPT9, and
// COM and LPT with a superscript 1, 2 or 3) is the device in every folder, in any case, with
// any extension and with the blanks and dots Windows drops from a name's end: "lpt1.txt",
// "C:\out\Com1.png", "nul." and "CON .bin" are devices. A path in the device namespace
// (\\.\, \\?\ or \??\ in front) is the device it names ("\\.\PhysicalDrive0", "\\.\C:")
// unless it leads to a drive's folders ("\\?\C:\..."), a share ("\\?\UNC\...") or a volume's
// folders ("\\?\Volume{...}\...").
PathName name_of_path(std::string_view path);

}  // namespace orv::windows_output
