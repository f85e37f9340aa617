#include "profile/writer.h"

#include <cstdio>
#include <string_view>

#include "profile/keys.h"
#include "profile/words.h"

namespace orv::profile {

using simulated::Machine;

namespace {

std::string hex_byte(std::uint8_t value) {
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

std::string dos_version(const platform::DosVersion& version) {
  char text[12];
  std::snprintf(text, sizeof text, "%u.%02u", version.major, version.minor);
  return text;
}

std::string date(const platform::CalendarDate& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", day.year, day.month, day.day);
  return text;
}

struct KeyWriter {
  std::string_view name;
  std::string (*value)(const Machine& machine);
};

constexpr KeyWriter KEY_WRITERS[] = {
    {"model_byte", [](const Machine& m) { return hex_byte(m.model_byte); }},
    {"equipment_low", [](const Machine& m) { return hex_byte(m.equipment_low); }},
    {"equipment_high", [](const Machine& m) { return hex_byte(m.equipment_high); }},
    {"base_memory_kb", [](const Machine& m) { return std::to_string(m.base_memory_kb); }},
    {"hard_disk_count", [](const Machine& m) { return std::to_string(m.hard_disk_count); }},
    {"ega_info", [](const Machine& m) { return hex_byte(m.ega_info); }},
    {"adapter", [](const Machine& m) { return std::string(word_for(m.adapter, ADAPTER_WORDS)); }},
    {"start_mode", [](const Machine& m) { return std::to_string(m.start_mode); }},
    {"dos_version", [](const Machine& m) { return dos_version(m.dos_version); }},
    {"extended_memory_kb", [](const Machine& m) { return std::to_string(m.extended_memory_kb); }},
    {"cpu", [](const Machine& m) { return std::string(word_for(m.cpu, CPU_WORDS)); }},
    {"protected_mode",
     [](const Machine& m) { return std::string(word_for(m.protected_mode, YES_NO_WORDS)); }},
    {"disk_bytes_per_sector",
     [](const Machine& m) { return std::to_string(m.disk.bytes_per_sector); }},
    {"disk_sectors_per_cluster",
     [](const Machine& m) { return std::to_string(m.disk.sectors_per_cluster); }},
    {"disk_free_clusters", [](const Machine& m) { return std::to_string(m.disk.free_clusters); }},
    {"disk_total_clusters", [](const Machine& m) { return std::to_string(m.disk.total_clusters); }},
    {"date", [](const Machine& m) { return date(m.date); }},
};

// The writers follow the written order of the keys, one for each.
constexpr bool follows_written_order() {
  if (std::size(KEY_WRITERS) != PROFILE_KEY_COUNT) return false;
  for (int i = 0; i < PROFILE_KEY_COUNT; ++i) {
    if (KEY_WRITERS[i].name != PROFILE_KEYS[i]) return false;
  }
  return true;
}
static_assert(follows_written_order());

}  // namespace

std::string profile_text(const Machine& machine, const std::vector<std::string>& comment_lines) {
  std::string text;
  for (const std::string& line : comment_lines) text += "# " + line + "\n";
  if (!comment_lines.empty()) text += "\n";
  for (const KeyWriter& key : KEY_WRITERS) {
    text += std::string(key.name) + " = " + key.value(machine) + "\n";
  }
  return text;
}

}  // namespace orv::profile
