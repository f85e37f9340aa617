#include "report/configuration_texts.h"

#include <cstddef>

#include "base/pc.h"

namespace orv {

namespace {

// Plain characters, so the tables stay small in the DOS image; a Text is made on return.
struct TextRow {
  std::int16_t value;
  const char* text;
};

constexpr const char* MONOCHROME_DISPLAY_TEXT = "Monochrome Display";
constexpr const char* GRAPHICS_DISPLAY_TEXT = "Graphics Display";
constexpr const char* EGA_SUFFIX = " (EGA).";
constexpr const char* PLAIN_SUFFIX = ".";

constexpr TextRow MODEL_TEXTS[] = {
    {pc::MODEL_AT, "an AT."},
    {pc::MODEL_PCJR, "a PC-Jr."},
    {pc::MODEL_XT, "a PC-XT."},
    {pc::MODEL_PC, "a PC."},
};
constexpr const char* OTHER_MODEL_TEXT = "a compatable.";

constexpr TextRow VIDEO_MODE_TEXTS[] = {
    {2, "80 col text, no color."},
    {3, "80 col text, 16 color."},
    {7, "monochrome."},
};
constexpr const char* OTHER_VIDEO_MODE_TEXT = "Unknown";

constexpr TextRow CPU_TEXTS[] = {
    {pc::CPU_8086, "8086 or 8088"},
    {pc::CPU_80186, "80186 or 80188"},
    {pc::CPU_80286, "80286"},
    {pc::CPU_80386, "80386"},
};
constexpr const char* OTHER_CPU_TEXT = "unknown type";

template <std::size_t N, typename Matches>
Text lookup(const TextRow (&rows)[N], const char* other, Matches matches) {
  for (const TextRow& row : rows) {
    if (matches(row.value)) return row.text;
  }
  return other;
}

template <std::size_t N>
Text lookup_single(const TextRow (&rows)[N], const char* other, Single value) {
  return lookup(rows, other,
                [value](std::int16_t row) { return value == single_from_integer(row); });
}

}  // namespace

DisplayTexts display_texts_for(bool monochrome, bool ega) {
  return DisplayTexts{monochrome ? MONOCHROME_DISPLAY_TEXT : GRAPHICS_DISPLAY_TEXT,
                      ega ? EGA_SUFFIX : PLAIN_SUFFIX};
}

Text model_text(Single model_byte) {
  return lookup_single(MODEL_TEXTS, OTHER_MODEL_TEXT, model_byte);
}

Text video_mode_text(Single video_mode) {
  return lookup_single(VIDEO_MODE_TEXTS, OTHER_VIDEO_MODE_TEXT, video_mode);
}

Text cpu_text(std::int16_t cpu_class) {
  return lookup(CPU_TEXTS, OTHER_CPU_TEXT,
                [cpu_class](std::int16_t row) { return cpu_class == row; });
}

}  // namespace orv
