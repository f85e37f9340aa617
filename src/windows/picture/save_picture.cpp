#include "windows/picture/save_picture.h"

#include "escaping/printable.h"

namespace orv::windows_picture {

std::string save_picture(const simulated::Screen&, MonitorKind, const std::string& path,
                         const std::string&, const std::vector<windows_output::InputFile>&) {
  return "cannot draw the picture " + printable(path) +
         ": this Windows program draws no pictures; the Linux program does";
}

}  // namespace orv::windows_picture
