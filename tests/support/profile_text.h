#pragma once

#include <string>

namespace orv::testing {

// The worked example machine as a profile, one key a line with no comments, so the key
// in KEY_ORDER[i] stands on line i + 1.
inline constexpr const char* KEY_ORDER[] = {
    "model_byte",
    "equipment_low",
    "equipment_high",
    "base_memory_kb",
    "hard_disk_count",
    "ega_info",
    "adapter",
    "start_mode",
    "dos_version",
    "extended_memory_kb",
    "cpu",
    "protected_mode",
    "disk_bytes_per_sector",
    "disk_sectors_per_cluster",
    "disk_free_clusters",
    "disk_total_clusters",
    "date",
};

std::string worked_example_profile();

// The line number of a key in the worked example profile.
int line_of(const std::string& key);

// The worked example profile with the key's line replaced by the given line (kept in
// place, so line numbers stay), or by "key = value".
std::string profile_with_line(const std::string& key, const std::string& line);
std::string profile_with(const std::string& key, const std::string& value);
// The worked example profile with the key's line left out.
std::string profile_without(const std::string& key);

}  // namespace orv::testing
