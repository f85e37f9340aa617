#include "report/configuration_texts.h"

#include "base/pc.h"

ORV_BEGIN

/* Plain characters, so the tables stay small in the DOS image; a Text is made on return. */
typedef struct TextRow {
  int value;
  const char* text;
} TextRow;

#define ROW_COUNT(rows) ((int)(sizeof(rows) / sizeof((rows)[0])))

static const TextRow MODEL_TEXTS[] = {
    {PC_MODEL_AT, "an AT."},
    {PC_MODEL_PCJR, "a PC-Jr."},
    {PC_MODEL_XT, "a PC-XT."},
    {PC_MODEL_PC, "a PC."},
};
#define OTHER_MODEL_TEXT "a compatable."

static const TextRow VIDEO_MODE_TEXTS[] = {
    {2, "80 col text, no color."},
    {3, "80 col text, 16 color."},
    {7, "monochrome."},
};
#define OTHER_VIDEO_MODE_TEXT "Unknown"

static const TextRow CPU_TEXTS[] = {
    {PC_CPU_8086, "8086 or 8088"},
    {PC_CPU_80186, "80186 or 80188"},
    {PC_CPU_80286, "80286"},
    {PC_CPU_80386, "80386"},
};
#define OTHER_CPU_TEXT "unknown type"

static Text lookup_single(const TextRow* rows, int count, const char* other, Single value) {
  int i;
  for (i = 0; i < count; ++i) {
    if (single_equal(value, single_from_integer(rows[i].value))) return text_of(rows[i].text);
  }
  return text_of(other);
}

DisplayTexts display_texts_for(orv_bool monochrome, orv_bool ega) {
  DisplayTexts texts;
  texts.display_text = text_of(monochrome ? "Monochrome Display" : "Graphics Display");
  texts.adapter_suffix = text_of(ega ? " (EGA)." : ".");
  return texts;
}

Text model_text(Single model_byte) {
  return lookup_single(MODEL_TEXTS, ROW_COUNT(MODEL_TEXTS), OTHER_MODEL_TEXT, model_byte);
}

Text video_mode_text(Single video_mode) {
  return lookup_single(VIDEO_MODE_TEXTS, ROW_COUNT(VIDEO_MODE_TEXTS), OTHER_VIDEO_MODE_TEXT,
                       video_mode);
}

Text cpu_text(int cpu_class) {
  int i;
  for (i = 0; i < ROW_COUNT(CPU_TEXTS); ++i) {
    if (cpu_class == CPU_TEXTS[i].value) return text_of(CPU_TEXTS[i].text);
  }
  return text_of(OTHER_CPU_TEXT);
}

ORV_END
