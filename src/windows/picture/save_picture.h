#pragma once

#include <string>

#include <vector>

#include "front/monitor/look.h"
#include "platform/simulated/simulated_pc.h"
#include "windows/output/safe_file.h"

namespace orv::windows_picture {

// The picture of the screen (--png) on Windows: "" when it was written, otherwise the one
// line that says why not.
std::string save_picture(const simulated::Screen& screen, MonitorKind monitor,
                         const std::string& path, const std::string& font_path,
                         const std::vector<windows_output::InputFile>& inputs);

}  // namespace orv::windows_picture
