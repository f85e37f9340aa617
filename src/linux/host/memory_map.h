#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Where the firmware's memory below 1 MB ends: the stretch of usable RAM that starts at
// address 0, as the firmware reported it to the kernel.
namespace orv::linux_host {

// The zero page of the x86 boot protocol (/sys/kernel/boot_params/data) holds the
// firmware's map as the kernel was handed it, in the firmware's order: 20-byte entries of
// address, size and type from 0x2D0, their count at 0x1E8. One read gives the whole map.
struct ZeroPage {
  static constexpr std::size_t ENTRY_COUNT_AT = 0x1E8;
  static constexpr std::size_t ENTRIES_AT = 0x2D0;
  static constexpr std::size_t ENTRY_SIZE = 20;
  static constexpr std::size_t MAX_ENTRIES = 128;
  static constexpr std::size_t READ_SIZE = ENTRIES_AT + MAX_ENTRIES * ENTRY_SIZE;
  static constexpr std::uint32_t USABLE_RAM = 1;
};

// What a zero page's map says, read as the kernel sorts it (any other type wins where it
// overlaps usable RAM, touching RAM ranges join): the end (exclusive) of the RAM that
// starts at 0, nothing when no RAM starts there. Not a map at all (too short, no entries):
// unknown, and the caller asks elsewhere.
struct LowMemory {
  bool map_read = false;
  std::optional<std::uint64_t> end;
};
LowMemory low_memory_in_zero_page(const unsigned char* page, std::size_t size);

// The zero page where the host shows it, else the first range of /sys/firmware/memmap.
std::optional<std::uint64_t> read_low_memory_end(const char* root);

}  // namespace orv::linux_host
