#include "front/picture/console_font.h"

#include <cstring>

namespace orv::picture {

namespace {

constexpr std::uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
constexpr std::uint8_t PSF1_512_GLYPHS = 0x01;
constexpr std::uint8_t PSF1_HAS_TABLE = 0x02;
constexpr std::uint8_t PSF1_HAS_SEQUENCES = 0x04;  // a table that also holds sequences
constexpr std::uint16_t PSF1_SEQUENCE = 0xFFFE;
constexpr std::uint16_t PSF1_END = 0xFFFF;

constexpr std::uint8_t PSF2_MAGIC[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint32_t PSF2_HAS_TABLE = 0x01;
constexpr std::uint8_t PSF2_SEQUENCE = 0xFE;
constexpr std::uint8_t PSF2_END = 0xFF;

struct Layout {
  std::size_t glyphs_at = 0;
  std::size_t glyph_count = 0;
  std::size_t glyph_bytes = 0;
  std::size_t width = 0;
  std::size_t height = 0;
  bool has_table = false;
  bool wide_table = false;  // PSF1: UTF-16 words; PSF2: UTF-8
};

std::uint8_t byte_at(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

std::uint32_t word32_at(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(byte_at(bytes, at)) |
         static_cast<std::uint32_t>(byte_at(bytes, at + 1)) << 8 |
         static_cast<std::uint32_t>(byte_at(bytes, at + 2)) << 16 |
         static_cast<std::uint32_t>(byte_at(bytes, at + 3)) << 24;
}

bool starts_with(std::string_view bytes, const std::uint8_t* magic, std::size_t length) {
  return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

bool read_layout(std::string_view bytes, Layout& layout) {
  if (starts_with(bytes, PSF1_MAGIC, 2) && bytes.size() >= 4) {
    const std::uint8_t mode = byte_at(bytes, 2);
    layout = Layout{4,
                    (mode & PSF1_512_GLYPHS) != 0 ? 512u : 256u,
                    byte_at(bytes, 3),
                    8,
                    byte_at(bytes, 3),
                    (mode & (PSF1_HAS_TABLE | PSF1_HAS_SEQUENCES)) != 0,
                    true};
    return true;
  }
  if (starts_with(bytes, PSF2_MAGIC, 4) && bytes.size() >= 32) {
    layout = Layout{word32_at(bytes, 8),
                    word32_at(bytes, 16),
                    word32_at(bytes, 20),
                    word32_at(bytes, 28),
                    word32_at(bytes, 24),
                    (word32_at(bytes, 12) & PSF2_HAS_TABLE) != 0,
                    false};
    return true;
  }
  return false;
}

// Each glyph's entry lists the characters it draws, then sequences of combining
// characters (which a text screen never needs), then an end mark. False when the table
// ends before every glyph's entry has ended.
bool read_table(std::string_view bytes, std::size_t at, const Layout& layout, ConsoleFont& font) {
  for (std::size_t glyph = 0; glyph < layout.glyph_count; ++glyph) {
    bool in_sequence = false;
    bool ended = false;
    while (!ended && at < bytes.size()) {
      char32_t character = 0;
      if (layout.wide_table) {
        if (at + 2 > bytes.size()) return false;
        const auto word =
            static_cast<std::uint16_t>(byte_at(bytes, at) | byte_at(bytes, at + 1) << 8);
        at += 2;
        ended = word == PSF1_END;
        in_sequence = in_sequence || word == PSF1_SEQUENCE;
        if (ended || word == PSF1_SEQUENCE) continue;
        character = word;
      } else {
        const std::uint8_t lead = byte_at(bytes, at);
        ended = lead == PSF2_END;
        in_sequence = in_sequence || lead == PSF2_SEQUENCE;
        if (ended || lead == PSF2_SEQUENCE) {
          ++at;
          continue;
        }
        character = next_utf8(bytes, at);
      }
      if (!in_sequence) font.glyph_of.emplace(character, static_cast<int>(glyph));
    }
    if (!ended) return false;
  }
  return true;
}

}  // namespace

char32_t next_utf8(std::string_view bytes, std::size_t& at) {
  const std::uint8_t lead = byte_at(bytes, at++);
  const int length = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t character = length == 0 ? lead : lead & (0x3F >> length);
  for (int i = 0; i < length; ++i) {
    if (at >= bytes.size() || (byte_at(bytes, at) & 0xC0) != 0x80) return 0;
    character = character << 6 | (byte_at(bytes, at++) & 0x3F);
  }
  return character;
}

FontReading parse_console_font(std::string_view bytes, int height) {
  Layout layout;
  if (!read_layout(bytes, layout)) return because("not a PSF console font");
  const auto rows = static_cast<std::size_t>(height);
  if (layout.width != GLYPH_WIDTH || layout.height != rows || layout.glyph_bytes != rows) {
    return because("not a font of 8 x " + std::to_string(height) + " glyphs");
  }
  if (!layout.has_table) return because("the font has no Unicode table");
  if (layout.glyph_count == 0 || layout.glyphs_at > bytes.size() ||
      (bytes.size() - layout.glyphs_at) / layout.glyph_bytes < layout.glyph_count) {
    return because("the font is cut short");
  }
  ConsoleFont font;
  font.height = height;
  font.glyphs.resize(layout.glyph_count);
  for (std::size_t glyph = 0; glyph < layout.glyph_count; ++glyph) {
    std::memcpy(font.glyphs[glyph].data(),
                bytes.data() + layout.glyphs_at + glyph * layout.glyph_bytes, rows);
  }
  if (!read_table(bytes, layout.glyphs_at + layout.glyph_count * layout.glyph_bytes, layout,
                  font)) {
    return because("the font's Unicode table is cut short");
  }
  return font;
}

std::string default_font_name(int height) {
  return "FullGreek-VGA" + std::to_string(height);
}

const GlyphRows* find_glyph(const ConsoleFont& font, char32_t character) {
  const auto found = font.glyph_of.find(character);
  if (found == font.glyph_of.end()) return nullptr;
  return &font.glyphs[static_cast<std::size_t>(found->second)];
}

}  // namespace orv::picture
