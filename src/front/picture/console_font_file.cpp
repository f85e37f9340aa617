// Reading a console font's file, gzip-compressed or not (zlib).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <new>

#include "front/picture/console_font.h"

namespace orv::picture {

namespace {

constexpr std::size_t LARGEST_FONT_FILE = 1 << 20;

// The whole uncompressed stream, or the fault: a gzip stream cut short or damaged (its
// check value or length wrong) is no font, whatever part of it could be read.
std::optional<Fault> read_stream(gzFile file, std::string& bytes) {
  char chunk[16384];
  while (true) {
    const int count = gzread(file, chunk, sizeof chunk);
    if (count <= 0) break;
    if (bytes.size() + static_cast<std::size_t>(count) > LARGEST_FONT_FILE) {
      return because("too large for a console font");
    }
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
  int error = Z_OK;
  const char* message = gzerror(file, &error);
  if (error == Z_OK) return std::nullopt;
  if (error == Z_MEM_ERROR) throw std::bad_alloc();
  if (error == Z_BUF_ERROR) return because("the compressed font is cut short");
  if (error == Z_ERRNO) return errno_fault(errno);
  // zlib's message starts with the file's name, "<fd:3>: ", which says nothing here.
  const std::string_view said(message);
  const std::size_t named = said.find(": ");
  return because("the compressed font is damaged (" +
                 std::string(named == std::string_view::npos ? said : said.substr(named + 2)) +
                 ")");
}

}  // namespace

FontReading read_console_font(const std::string& path, int height) {
  // Opened without waiting, and read only when it is a regular file: a FIFO or a device
  // in its place cannot hold the program up.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno_fault(errno);
  struct stat status = {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return because("not a regular file");
  }
  // Of a valid descriptor and mode, only memory can fail to open it.
  gzFile file = gzdopen(descriptor, "rb");
  if (file == nullptr) {
    close(descriptor);
    throw std::bad_alloc();
  }
  std::string bytes;
  std::optional<Fault> fault;
  try {
    fault = read_stream(file, bytes);
  } catch (...) {
    gzclose(file);
    throw;
  }
  gzclose(file);
  if (fault) return *fault;
  return parse_console_font(bytes, height);
}

}  // namespace orv::picture
