#pragma once

#include <string>

#include "front/monitor/look.h"
#include "platform/simulated/simulated_pc.h"

namespace orv::windows_picture {

// The picture of the screen (--png) on Windows: "" when it was written, otherwise the one
// line that says why not.
std::string save_picture(const simulated::Screen& screen, monitor::Phosphor phosphor,
                         const std::string& path, const std::string& font_path,
                         const std::string& profile_path);

}  // namespace orv::windows_picture
