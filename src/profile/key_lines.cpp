#include "profile/key_lines.h"

#include <string_view>

#include "base/text_digits.h"
#include "profile/keys.h"
#include "profile/words.h"

namespace orv::profile {

namespace {

void append_hex_byte(Text& text, std::uint8_t value) {
  append_hex(text.append('0').append('x'), value, 2);
}

void append_date(Text& text, const CalendarDate& date) {
  append_decimal(text, date.year, 4).append('-');
  append_decimal(text, date.month, 2).append('-');
  append_decimal(text, date.day, 2);
}

template <typename Choice, std::size_t N>
void append_word(Text& text, Choice choice, const Words<Choice, N>& words) {
  for (const char c : word_for(choice, words)) text.append(c);
}

struct KeyWriter {
  std::string_view name;
  void (*append_value)(Text& text, const Machine& machine);
};

constexpr KeyWriter KEY_WRITERS[] = {
    {"model_byte", [](Text& t, const Machine& m) { append_hex_byte(t, m.model_byte); }},
    {"equipment_low", [](Text& t, const Machine& m) { append_hex_byte(t, m.equipment_low); }},
    {"equipment_high", [](Text& t, const Machine& m) { append_hex_byte(t, m.equipment_high); }},
    {"base_memory_kb", [](Text& t, const Machine& m) { append_decimal(t, m.base_memory_kb); }},
    {"hard_disk_count", [](Text& t, const Machine& m) { append_decimal(t, m.hard_disk_count); }},
    {"ega_info", [](Text& t, const Machine& m) { append_hex_byte(t, m.ega_info); }},
    {"adapter", [](Text& t, const Machine& m) { append_word(t, m.adapter, ADAPTER_WORDS); }},
    {"start_mode", [](Text& t, const Machine& m) { append_decimal(t, m.start_mode); }},
    {"dos_version", [](Text& t, const Machine& m) { t.append(dos_version_text(m.dos_version)); }},
    {"extended_memory_kb",
     [](Text& t, const Machine& m) { append_decimal(t, m.extended_memory_kb); }},
    {"cpu", [](Text& t, const Machine& m) { append_word(t, m.cpu, CPU_WORDS); }},
    {"protected_mode",
     [](Text& t, const Machine& m) { append_word(t, m.protected_mode, YES_NO_WORDS); }},
    {"disk_bytes_per_sector",
     [](Text& t, const Machine& m) { append_decimal(t, m.disk.bytes_per_sector); }},
    {"disk_sectors_per_cluster",
     [](Text& t, const Machine& m) { append_decimal(t, m.disk.sectors_per_cluster); }},
    {"disk_free_clusters",
     [](Text& t, const Machine& m) { append_decimal(t, m.disk.free_clusters); }},
    {"disk_total_clusters",
     [](Text& t, const Machine& m) { append_decimal(t, m.disk.total_clusters); }},
    {"date", [](Text& t, const Machine& m) { append_date(t, m.date); }},
};

// The writers follow the written order of the keys, one for each.
constexpr bool follows_written_order() {
  if (sizeof KEY_WRITERS / sizeof KEY_WRITERS[0] != PROFILE_KEY_COUNT) return false;
  for (int i = 0; i < PROFILE_KEY_COUNT; ++i) {
    if (KEY_WRITERS[i].name != PROFILE_KEYS[i]) return false;
  }
  return true;
}
static_assert(follows_written_order());

}  // namespace

Text key_line(const Machine& machine, int key_index) {
  const KeyWriter& writer = KEY_WRITERS[key_index];
  Text line;
  for (const char c : writer.name) line.append(c);
  writer.append_value(line.append(" = "), machine);
  return line;
}

Text dos_version_text(const DosVersion& version) {
  Text text;
  append_decimal(text, version.major).append('.');
  return append_decimal(text, version.minor, 2);
}

}  // namespace orv::profile
