#pragma once

#include <cstdint>

#include "base/single.h"
#include "base/text.h"

namespace orv {

// The two texts of the monitor line, chosen once right after the console set-up.
struct DisplayTexts {
  Text display_text;
  Text adapter_suffix;
};

DisplayTexts display_texts_for(bool monochrome, bool ega);

// The decode tables of the panel: the first equal row wins, the last row takes every
// other value. The model byte and video mode are compared as singles.
Text model_text(Single model_byte);
Text video_mode_text(Single video_mode);
Text cpu_text(std::int16_t cpu_class);

}  // namespace orv
