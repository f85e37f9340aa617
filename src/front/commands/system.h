#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "front/cli/options.h"
#include "front/monitor/look.h"
#include "front/terminal/encoder.h"
#include "machine/machine.h"
#include "message/fault.h"
#include "platform/simulated/simulated_pc.h"

// What the commands ask of the operating system. Each front end answers with calls of its
// own system (linux/system.cpp, windows/system.cpp); the commands hold the decisions. A
// fault comes back as a value, its cause in the system's words, for the command to print.
namespace orv::commands {

// The path that stands for standard input where a file is read, and for standard output
// where one is written.
inline constexpr const char* STANDARD_STREAM_PATH = "-";

// The file the user named read to its end, up to limit + 1 bytes (so that a larger file
// shows as such): a regular file, a pipe, a FIFO (once its writer comes), a device, or
// standard input for "-". A directory is a fault. The fault's cause: "no such file" (on
// Windows, its own words), "cannot be read: CAUSE", "is a directory, not a profile".
OrFault<std::string> read_named_file(const std::string& path, std::size_t limit);

// The folder the running program's file is in, "" when it cannot be told.
std::string program_folder();

// Calls visit(name, start) for each regular file of the folder whose name ends in suffix
// (in that case), in no order, with the file's first bytes (up to 256; "" where it cannot
// be read). Linux opens each file from the folder's own descriptor, so that the folder's
// path is walked once for them all. False where the folder cannot be read.
bool for_each_file_start(
    const std::string& folder, std::string_view suffix,
    const std::function<void(std::string_view name, std::string_view start)>& visit);

bool is_regular_file(const std::string& path);

bool is_folder(const std::string& path);

// The folders of the system's own installed programs, where a program copied out of its
// prefix looks for what it would find beside it: /usr/local/bin, then /usr/bin on Linux;
// none on Windows.
std::vector<std::string> system_program_folders();

// The two outputs' names (either may be "-", standard output) lead to one file: what they
// lead to is compared, the same way for every spelling of a name (a file or a stream by
// its identity, a new name by its resolved folder), and "-" is never the file named "-".
bool same_file(const std::string& a, const std::string& b);

// The output leads to a terminal (a console), which takes bytes as characters and controls:
// for "-", standard output is one; any other name leads to one (on Windows "CON", "con.txt",
// "CONOUT$").
bool output_is_terminal(const std::string& path);

// The characters that separate a path's folders: "/" on Linux; "/", "\\" and ":" (after a
// drive letter) on Windows.
extern const char* const PATH_SEPARATORS;

// The host presented as the PC it would be, and how a profile's comment names it.
Machine host_machine();
extern const char* const HOST_ORIGIN;

// What the help and the version name on this system: the host's system ("Linux"), the
// line that points to the manuals as this system holds them, and where the licence is.
extern const char* const HOST_SYSTEM;
extern const char* const MANUALS;
extern const char* const LICENCE_FILE;

// Writes the text whole to standard output; nothing when it did, otherwise the cause.
std::optional<Fault> print_whole(std::string_view text);

// Shows the screen on standard output as the user asked, the cursor left as the ending
// says; nothing when all of it was written, otherwise the cause.
std::optional<Fault> show_screen(const simulated::Screen& screen,
                                 const terminal::Presentation& presentation,
                                 terminal::ScreenEnding ending);

// The files a run reads: nothing it writes may go over them or into them.
struct RunInputs {
  std::string profile_path;  // the profile read, "" for the host
  std::string font_path;     // the font of the picture asked for, "" when there is none
};

// The run's inputs as a front end's output rules take them (InputFile: a path and its role),
// named as their messages name them.
template <typename InputFile>
std::vector<InputFile> input_files(const RunInputs& inputs) {
  std::vector<InputFile> files;
  if (!inputs.profile_path.empty())
    files.push_back({inputs.profile_path, "the profile being read"});
  if (!inputs.font_path.empty()) files.push_back({inputs.font_path, "the font of the picture"});
  return files;
}

// Why standard output must not take this run's output, or nothing when it may: it goes to
// one of the inputs (">> profile.ini"). Asked before anything is written.
std::optional<Fault> standard_output_fault(const RunInputs& inputs);

// Writes the bytes to the file at path whole or not at all, never over or into the
// inputs, or for "-" to standard output; nothing when they were written, otherwise the
// cause.
std::optional<Fault> write_file_safely(const std::string& path, std::string_view bytes,
                                       const RunInputs& inputs);

// The font a picture of the adapter's screen in that video mode is drawn with: the one
// named (ORVANDELMUIR_FONT) when it is not empty, else the system's default for the
// adapter's cells; "" when there is none.
std::string picture_font(const char* named, Adapter adapter, std::uint8_t video_mode);

// Draws the screen in the adapter's cells as the monitor shows it with the font at
// font_path (picture_font) and writes it as a PNG file at path ("-": standard output);
// nothing when it was written, otherwise the fault of drawing or writing the picture.
// Running out of memory throws std::bad_alloc.
std::optional<Fault> save_picture(const simulated::Screen& screen, Adapter adapter,
                                  MonitorKind monitor, const std::string& path,
                                  const std::string& font_path, const RunInputs& inputs);

// The rest of the fatal stop once the screen is shown: the message, the key wait where
// the user can answer it, and the end of the program with the error number as its status.
[[noreturn]] void finish_fatal_stop(std::uint8_t error_number, std::string_view message);

}  // namespace orv::commands
