#ifndef ORV_REPORT_CONFIGURATION_TEXTS_H
#define ORV_REPORT_CONFIGURATION_TEXTS_H

#include "base/single.h"
#include "base/text.h"

ORV_BEGIN

/* The two texts of the monitor line, chosen once right after the console set-up. */
typedef struct DisplayTexts {
  Text display_text;
  Text adapter_suffix;
} DisplayTexts;

DisplayTexts display_texts_for(orv_bool monochrome, orv_bool ega);

/* The decode tables of the panel: the first equal row wins, the last row takes every other
   value. The model byte and video mode are compared as singles. */
Text model_text(Single model_byte);
Text video_mode_text(Single video_mode);
Text cpu_text(int cpu_class);

ORV_END

#endif
