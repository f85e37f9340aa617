#pragma once

// The keys of a profile, in the order a written profile lists them. Plain C strings, so
// the DOS program, which writes its own machine's profile, shares the list.
namespace orv::profile {

inline constexpr const char* PROFILE_KEYS[] = {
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
inline constexpr int PROFILE_KEY_COUNT = sizeof(PROFILE_KEYS) / sizeof(PROFILE_KEYS[0]);

}  // namespace orv::profile
