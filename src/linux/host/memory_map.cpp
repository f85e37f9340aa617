/*
 * Finds how far the usable RAM that starts at address 0 reaches. The map in the boot parameters is
 * tried first: its RAM ranges are joined from 0 upwards, then cut back where a range of another
 * type begins. The first range of the firmware memmap answers only when no map could be read
 * there; a map that shows no RAM at 0 is itself the answer.
 */
#include "linux/host/memory_map.h"

#include <unistd.h>

#include <cstring>

#include "linux/host/files.h"

namespace orv::linux_host {

namespace {

struct Range {
  std::uint64_t start = 0;
  std::uint64_t end = 0;  // exclusive, capped at the top of the address space
  std::uint32_t type = 0;
};

// The fields are copied out because entries of 20 bytes leave 64-bit values off their natural
// alignment. The caller must have checked that index lies within the bytes read.
Range entry_at(const unsigned char* page, std::size_t index) {
  const unsigned char* entry = page + ZeroPage::ENTRIES_AT + index * ZeroPage::ENTRY_SIZE;
  Range range;
  std::uint64_t size = 0;
  std::memcpy(&range.start, entry, sizeof range.start);
  std::memcpy(&size, entry + 8, sizeof size);
  std::memcpy(&range.type, entry + 16, sizeof range.type);
  range.end = size > UINT64_MAX - range.start ? UINT64_MAX : range.start + size;
  return range;
}

std::optional<std::uint64_t> read_number(const HostPath& path) {
  const std::optional<FileText> text = read_file_text(path);
  if (!text) return std::nullopt;
  return parse_number(text->view());
}

// The memory map lists its ranges in address order, so only the first can start at 0.
std::optional<std::uint64_t> read_firmware_memmap(const char* root) {
  const std::optional<std::uint64_t> start =
      read_number(HostPath(root, "/sys/firmware/memmap/0/start"));
  if (!start || *start != 0) return std::nullopt;
  const std::optional<FileText> type =
      read_file_text(HostPath(root, "/sys/firmware/memmap/0/type"));
  if (!type || type->view() != "System RAM") return std::nullopt;
  const std::optional<std::uint64_t> last =
      read_number(HostPath(root, "/sys/firmware/memmap/0/end"));
  if (!last || *last == UINT64_MAX) return std::nullopt;
  // The end file names the last byte of the range, so 0x9fbff gives 0x9fc00. UINT64_MAX is refused
  // above, as adding 1 would wrap to 0.
  return *last + 1;
}

}  // namespace

LowMemory low_memory_in_zero_page(const unsigned char* page, std::size_t size) {
  LowMemory low;
  // A failed or empty read arrives as size 0 and stops here, before any byte of the page is looked
  // at.
  if (size <= ZeroPage::ENTRY_COUNT_AT) return low;
  const std::size_t count = page[ZeroPage::ENTRY_COUNT_AT];
  if (count == 0 || count > ZeroPage::MAX_ENTRIES ||
      size < ZeroPage::ENTRIES_AT + count * ZeroPage::ENTRY_SIZE) {
    return low;
  }
  low.map_read = true;
  // The RAM from 0 grows by every RAM range that starts within or right after it, in
  // whatever order the firmware listed them.
  std::uint64_t end = 0;
  // Passes repeat until one adds nothing. With 0x50000-0x9fc00 listed before 0-0x50000, the first
  // pass reaches 0x50000 and the second 0x9fc00. As end only rises here, the loop finishes.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < count; ++i) {
      const Range range = entry_at(page, i);
      if (range.type == ZeroPage::USABLE_RAM && range.start <= end && range.end > end) {
        end = range.end;
        grew = true;
      }
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Range range = entry_at(page, i);
    // The lowest start of an overlapping range wins, whatever the order. RAM up to 0xa0000 with a
    // reserved range from 0x9fc00 ends at 0x9fc00; a reserved range from 0 leaves no end at all.
    if (range.type != ZeroPage::USABLE_RAM && range.end > range.start && range.start < end) {
      end = range.start;
    }
  }
  if (end > 0) low.end = end;
  return low;
}

std::optional<std::uint64_t> read_low_memory_end(const char* root) {
  const int fd = open_host_file(HostPath(root, "/sys/kernel/boot_params/data"));
  if (fd >= 0) {
    unsigned char page[ZeroPage::READ_SIZE];
    const ssize_t size = read(fd, page, sizeof page);
    close(fd);
    const LowMemory low =
        low_memory_in_zero_page(page, size > 0 ? static_cast<std::size_t>(size) : 0);
    if (low.map_read) return low.end;
  }
  return read_firmware_memmap(root);
}

}  // namespace orv::linux_host
