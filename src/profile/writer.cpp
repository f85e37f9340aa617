#include "profile/writer.h"

#include "profile/key_lines.h"
#include "profile/keys.h"

namespace orv::profile {

std::string profile_text(const simulated::Machine& machine,
                         const std::vector<std::string>& comment_lines) {
  std::string text;
  for (const std::string& line : comment_lines) text += "# " + line + "\n";
  if (!comment_lines.empty()) text += "\n";
  for (int key = 0; key < PROFILE_KEY_COUNT; ++key) {
    const Text line = key_line(machine, key);
    text.append(line.data(), static_cast<std::size_t>(line.length()));
    text += "\n";
  }
  return text;
}

}  // namespace orv::profile
